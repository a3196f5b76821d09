#pragma once
// The generation of the sample week from a seed, in steps that share one
// context: people and breeding horses, the weekend's program, the horses
// with their past races, and the race days (odds, results, notices).

#include "sample/SampleModel.h"
#include "sample/SampleNames.h"
#include "sample/SampleRandom.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pw::sample {

// The whole week for a seed and the weekend's Saturday.
SampleWeek GenerateSampleWeek(unsigned long long seed, const Date& saturday);

// A season of `weeks` consecutive weekends ending with the one of
// lastSaturday, generated in date order: the same horses run again, their
// past runs, prize money and pedigrees carried from weekend to weekend.
// Every weekend but the last has all its races run. Each weekend is handed
// to `take` as soon as it is complete (its horses and past races hold
// everything up to it). With one week this is GenerateSampleWeek.
void GenerateSeason(unsigned long long seed, const Date& lastSaturday, int weeks,
                    const std::function<void(const SampleWeek&)>& take);

namespace gen {

struct Context {
    SampleWeek& week;
    Rng rng;
    NameMaker names;
    std::vector<std::pair<Name, std::string>> specialNames;  // past special races: word and ending
    std::vector<std::pair<std::string, std::string>> others; // name, kettoNo of opponents outside the sample
    std::map<std::string, int> pastByKey;                    // race key -> index into pastRaces
    std::vector<std::vector<int>> jockeysOfMeeting;          // per meeting of the weekend
    int nextHorse = 0;
    int nextBreeding = 0;
    // A season of weekends: every race of the weekend is run (not only
    // Saturday's), runners are drawn from the horses of earlier weekends
    // when one fits, and past race days of the season keep their tracks.
    bool season = false;
    bool allFinished = false;
    std::map<int, std::vector<int>> tracksOfDay; // day number -> tracks of the season's meetings
    std::vector<int> enteredOn;                  // per horse: day number of its latest entry
};

// People: jockeys, trainers, owners, breeders.
void MakePeople(Context& ctx);
// The breeding pool: three generations of ancestors.
void MakeBreedingPool(Context& ctx);
// The weekend's meetings and race cards (without runners).
void MakeProgram(Context& ctx);
// The runners of every race, each a new horse with its pedigree and history.
void MakeRunners(Context& ctx);
// A new horse of the given age and sex for a race, with pedigree and 3 to 10
// past runs before the race; returns its index.
int MakeHorse(Context& ctx, const RaceCard& race, int age, int sex, double ability, Rng& rng);
// Past runs of a horse before the given date.
void MakeHistory(Context& ctx, int horse, const RaceCard& race, double ability, Rng& rng);
// Odds snapshots, results of finished races, notices, weights, forecasts.
void MakeRaceDays(Context& ctx);
// A season: the finished races of the weekend become past races of their
// runners, newest first.
void CarryResults(Context& ctx);
// A season: a horse of earlier weekends of the given age that fits the race
// and has rested two weeks, or -1.
int RestedHorse(Context& ctx, const RaceCard& race, int age, Rng& rng);

// The result of a race run in the given finishing order (horse numbers by
// position): times, margins, corners, laps; odds, popularity and prize are
// left to the caller.
RaceResult MakeResult(const RaceCard& card, const std::vector<int>& order, Rng& rng);

// Prize money of places 1 to 5 from the winner's (100 yen), and the
// condition codes and name of a class.
void SetPrizes(RaceCard& card, long long first);
void SetConditions(RaceCard& card, int condition);
// Name, Latin name and short names of a race named word + end ("特別", "ステークス", ...).
void NameRace(RaceCard& card, const Name& word, const std::string& end);

// Minutes since midnight <-> hhmm.
inline int Minutes(int hhmm) {
    return hhmm / 100 * 60 + hhmm % 100;
}
inline int Hhmm(int minutes) {
    return minutes / 60 * 100 + minutes % 60;
}

} // namespace gen
} // namespace pw::sample

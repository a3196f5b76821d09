// The weekend's program: three meetings a day with twelve race cards each,
// the special features the program is known to handle, and the runners.

#include "sample/SampleGenerate.h"
#include "sample/SampleOdds.h"
#include "sample/SampleTracks.h"

#include <algorithm>
#include <cmath>

namespace pw::sample::gen {

// Builds the long and short names of a special race from a race word and an ending; MakeProgram
// calls it only for races 9 to 12.
void NameRace(RaceCard& c, const Name& word, const std::string& end) {
    c.name = word.name + end;
    // The romanised ending follows the Japanese one, and any ending not listed, such as 賞, falls
    // to " Sho".
    c.nameRoman = word.roman + (end == "特別"         ? " Tokubetsu"
                                : end == "ステークス" ? " Stakes"
                                : end == "カップ"     ? " Cup"
                                : end == "記念"       ? " Kinen"
                                : end == "杯"         ? " Hai"
                                                      : " Sho");
    // CharCount counts characters rather than bytes, so a name of ten multibyte characters still
    // fits the ten-character form.
    c.short10 = CharCount(c.name) <= 10 ? c.name : word.name;
    // A name longer than six characters is cut to the word, with a full-width Ｓ or Ｃ added for
    // ステークス and カップ; a four-character word plus ステークス (nine characters) gives the word and Ｓ, five
    // characters.
    c.short6 = CharCount(c.name) <= 6 ? c.name
               : end == "ステークス"  ? word.name + "Ｓ"
               : end == "カップ"      ? word.name + "Ｃ"
                                      : word.name;
    // The shortened form is still too long when the word alone has six characters or more, and
    // then only the word is kept.
    if (CharCount(c.short6) > 6) {
        c.short6 = word.name;
    }
    // substr counts bytes, so nine bytes make three characters only while each character takes
    // three bytes in UTF-8.
    c.short3 = word.name.substr(0, 9); // the first three katakana
}

namespace {

// What a race of the weekend has to show.
enum Feature : unsigned {
    // The values are single bits so one race can carry several, as race 11 of meeting 0 does with
    // kGrade3 | kFull.
    kJump = 1,
    kFillies = 2,
    kHandicap = 4,
    kGradeTop = 8, // G1 or G2
    kGrade3 = 16,
    // MakeRunners marks one runner, drawn at random, as scratched.
    kScratch = 32,
    // MakeRunners gives one drawn runner a rider of the same racecourse who has no other mount in
    // that race.
    kJockeyChange = 64,
    // MakeProgram keeps the entered start time and moves the race 10 minutes later on Saturday and
    // 5 minutes later on Sunday.
    kTimeChange = 128,
    // The race is planned on turf and then moved to dirt, and the turf distance and track code are
    // kept as the former values.
    kCourseChange = 256,
    kFull = 512,  // 18 runners
    kSmall = 1024 // 8 runners
};

// Features by meeting (0-2 Saturday, 3-5 Sunday) and race number.
unsigned FeaturesOf(int meeting, int raceNo) {
    struct Entry {
        int meeting, raceNo;
        unsigned features;
    };
    static const Entry kTable[] = {
        {0, 4, kJump},         {0, 7, kTimeChange}, {0, 11, kGrade3 | kFull}, {1, 6, kScratch},
        {1, 8, kCourseChange}, {1, 9, kFillies},    {2, 2, kJockeyChange},    {2, 10, kHandicap},
        {3, 5, kJockeyChange}, {3, 10, kHandicap},  {3, 11, kGradeTop},       {4, 4, kJump},
        {4, 9, kTimeChange},   {4, 11, kGrade3},    {5, 1, kSmall},           {5, 3, kScratch},
        {5, 5, kCourseChange}, {5, 10, kFillies},
    };
    // Every matching entry is ORed in, so a meeting and race number that are not in the table give
    // 0, a plain race.
    unsigned f = 0;
    for (const Entry& e : kTable) {
        if (e.meeting == meeting && e.raceNo == raceNo) {
            f |= e.features;
        }
    }
    return f;
}

// Works in minutes after midnight before Hhmm converts the result. 590 is the first race at the
// first racecourse, and each racecourse of the day starts 10 minutes after the one before. Races
// are 30 minutes apart, with 5 extra minutes before race 11 and 10 more before race 12. For the
// second racecourse, race 12 gives 590 + 10 + 330 + 5 + 10 = 945 minutes.
int StartTime(int meetingOfDay, int raceNo) {
    return Hhmm(590 + 10 * meetingOfDay + 30 * (raceNo - 1) + (raceNo >= 11 ? 5 : 0) +
                (raceNo == 12 ? 10 : 0));
}

struct Planned {
    unsigned features = 0;
    double ability = 0;
};

} // namespace

// Lays out six meetings of twelve cards each: Saturday's three first, then Sunday's, with the
// racecourses in the same order. MakeRunners later looks up features with FeaturesOf(m) and riders
// with jockeysOfMeeting[m] by this meeting index, so the push order has to stay.
void MakeProgram(Context& ctx) {
    SampleWeek& w = ctx.week;
    Rng rng = ctx.rng.Fork("program");
    static const int kCombos[][3] = {{5, 9, 7}, {6, 8, 10}, {5, 8, 3}, {6, 9, 4}, {4, 7, 10}, {9, 5, 3}};
    // One of six fixed racecourse triples is chosen. Meeting m uses tracks[m % 3], so each
    // racecourse holds a meeting on both days.
    const int* tracks = kCombos[rng.Below(6)];
    // The meeting round comes from Saturday's month and lies in 1 to 5; for month 7 it is 1 + 6 %
    // 5 = 2.
    const int kaiji = 1 + (w.saturday.month - 1) % 5;
    // Saturday is day 1, 3, 5 or 7 of the round, and Sunday is the day after.
    const int firstDay = 1 + 2 * rng.Below(4);
    for (int m = 0; m < 6; ++m) {
        Meeting meeting;
        meeting.track = tracks[m % 3];
        meeting.kaiji = kaiji;
        meeting.nichi = firstDay + (m >= 3 ? 1 : 0);
        meeting.date = m < 3 ? w.saturday : w.sunday;
        const TrackInfo& info = Track(meeting.track);
        Rng mr = rng.Fork("meeting", static_cast<unsigned long long>(m));
        for (int r = 1; r <= 12; ++r) {
            unsigned f = FeaturesOf(m, r);
            Race race;
            RaceCard& c = race.card;
            c.date = meeting.date;
            c.track = meeting.track;
            c.kaiji = meeting.kaiji;
            c.nichi = meeting.nichi;
            c.raceNo = r;
            c.startTime = StartTime(m % 3, r);
            // The table is indexed by race number 1 to 12, so index 0 is unused. Races 2, 4, 5, 8,
            // 9 and 11 are on turf.
            static const bool kTurf[] = {false, false, true, false, true, true, false,
                                         false, true,  true, false, true, false};
            // A course-change race is first drawn on turf, so the later move to dirt has turf
            // values to keep as the former ones.
            bool turf = kTurf[r] || (f & kCourseChange);
            bool jump = f & kJump;
            // Races 1-4 get 703, races 5-8 get 5, race 11 gets 999, race 10 gets 16 or 10 on a
            // coin flip, and races 9 and 12 get 10. The same code later picks the first prize here
            // and the ability base in MakeRunners.
            int condition = r <= 4    ? 703
                            : r <= 8  ? 5
                            : r == 11 ? 999
                            : r == 10 ? (mr.Chance(0.5) ? 16 : 10)
                                      : 10;
            // A jump race overrides the band with 703 and draws its distance from the racecourse's
            // jump list.
            if (jump) {
                condition = 703;
                c.kind = 18;
                c.trackCode = mr.Pick(std::vector<int>{51, 53, 54, 55, 57});
                c.distance = mr.Pick(info.jump);
                c.weightRule = 4;
            } else {
                // Kind 12 is used only for races 1-3 up to month 8. Otherwise the kind is 13 from
                // month 6 on and 14 before that.
                c.kind = r <= 3 && c.date.month <= 8 ? 12 : c.date.month >= 6 ? 13 : 14;
                c.trackCode = turf ? info.turfCode : info.dirtCode;
                c.distance = turf ? mr.Pick(info.turf) : mr.Pick(info.dirt);
                c.weightRule = c.kind == 12 ? 3 : 4;
            }
            c.symbol = c.kind == 12 ? "A00" : "A01";
            if (f & kFillies) {
                c.symbol = "A23";
            }
            // Races 9 to 12 are named specials. specialNo combines meeting and race number, so
            // meeting 3, race 11 gives 1311.
            if (r >= 9) {
                Name word = ctx.names.RaceWord();
                c.specialNo = 1000 + m * 100 + r;
                c.grade = 'E';
                c.weightRule = 2;
                static const char* const kEnds[] = {"特別", "ステークス", "賞", "カップ"};
                std::string end = mr.Pick(kEnds);
                // Graded races replace the ending, grade, edition, kind, weight rule and symbol
                // set above. The grade is 'A' or 'B' on a coin flip for kGradeTop, and 'C' for
                // kGrade3.
                if (f & (kGradeTop | kGrade3)) {
                    static const char* const kGradedEnds[] = {"記念", "ステークス", "カップ", "杯", "賞"};
                    end = mr.Pick(kGradedEnds);
                    c.grade = (f & kGradeTop) ? (mr.Chance(0.5) ? 'A' : 'B') : 'C';
                    c.edition = mr.Between(10, 72);
                    c.kind = c.date.month >= 6 ? 13 : 14;
                    c.weightRule = c.grade == 'A' ? 4 : c.grade == 'B' ? 2 : (mr.Chance(0.5) ? 1 : 2);
                    c.symbol = "N01";
                }
                NameRace(c, word, end);
            }
            // This is checked after the special block, so a handicap special ends with rule 1
            // instead of the 2 it was given there.
            if (f & kHandicap) {
                c.weightRule = 1;
            }
            SetConditions(c, condition);
            // The order of the cases matters. A jump race pays 80000 whatever its grade, and
            // grades are checked before condition codes.
            long long first = jump               ? 80000
                              : c.grade == 'A'   ? 1500000
                              : c.grade == 'B'   ? 600000
                              : c.grade == 'C'   ? 430000
                              : condition == 703 ? 55000
                              : condition == 5   ? 80000
                              : condition == 10  ? 110000
                              : condition == 16  ? 150000
                                                 : 240000;
            SetPrizes(c, first);
            // Runner counts depend on the race. kFull and kSmall then fix the count at 18 or 8,
            // and MakeRunners fills exactly this many runners.
            int n = jump      ? mr.Between(9, 14)
                    : r <= 3  ? mr.Between(12, 16)
                    : r == 11 ? mr.Between(14, 18)
                              : mr.Between(10, 18);
            if (f & kFull) {
                n = 18;
            }
            if (f & kSmall) {
                n = 8;
            }
            c.registered = n;
            race.runners.resize(static_cast<size_t>(n));
            // This runs after the start time is set, so the former time is the one on the entered
            // card.
            if (f & kTimeChange) {
                race.formerStartTime = c.startTime;
                c.startTime = Hhmm(Minutes(c.startTime) + (m < 3 ? 10 : 5));
            }
            if (f & kCourseChange) {
                race.formerDistance = c.distance;
                race.formerTrackCode = c.trackCode;
                c.trackCode = info.dirtCode;
                c.distance = mr.Pick(info.dirt);
            }
            // Saturday races always have results. Sunday races have them only when the context
            // asks for every race to be finished.
            race.finished = m < 3 || ctx.allFinished;
            meeting.races.push_back(std::move(race));
        }
        w.meetings.push_back(std::move(meeting));
    }
}

void MakeRunners(Context& ctx) {
    SampleWeek& w = ctx.week;
    for (size_t m = 0; m < w.meetings.size(); ++m) {
        // Every jockey rides at one racecourse a day.
        if (m % 3 == 0) {
            // Once per day, at that day's first meeting, all jockeys are shuffled and cut into
            // three slices appended in meeting order. With 31 jockeys the slices are [0,10),
            // [10,20) and [20,31). Indexing by m requires jockeysOfMeeting to start empty.
            Rng jr = ctx.rng.Fork("jockeys", m);
            std::vector<int> all(w.jockeys.size());
            for (size_t i = 0; i < all.size(); ++i) {
                all[i] = static_cast<int>(i);
            }
            jr.Shuffle(all);
            for (size_t k = 0; k < 3; ++k) {
                ctx.jockeysOfMeeting.emplace_back(all.begin() + static_cast<long>(k * all.size() / 3),
                                                  all.begin() + static_cast<long>((k + 1) * all.size() / 3));
            }
        }
        const std::vector<int>& riders = ctx.jockeysOfMeeting[m];
        for (Race& race : w.meetings[m].races) {
            RaceCard& c = race.card;
            Rng rng = ctx.rng.Fork("runners:" + c.Key());
            unsigned f = FeaturesOf(static_cast<int>(m), c.raceNo);
            const int n = c.registered;
            // The fifth condition code is the value MakeProgram passed to SetConditions, and it
            // sets the ability base together with the grade.
            const int condition = c.conditions[4];
            double base = c.grade == 'A' || c.grade == 'B' ? 1.3
                          : c.grade == 'C'                 ? 1.15
                          : condition == 703               ? 0.1
                          : condition == 5                 ? 0.4
                          : condition == 10                ? 0.6
                          : condition == 16                ? 0.8
                                                           : 1.0;
            // Each race gets its own shuffled copy of the racecourse's riders. Runner i rides
            // seats[i], so seats[n] is a rider without a mount in this race.
            std::vector<int> seats = riders;
            rng.Shuffle(seats);
            for (int i = 0; i < n; ++i) {
                Runner& r = race.runners[static_cast<size_t>(i)];
                r.horseNumber = i + 1;
                r.bracket = BracketOf(i + 1, n);
                int age = c.kind == 12       ? 3
                          : c.IsJump()       ? rng.Between(4, 8)
                          : c.kind == 14     ? rng.Between(4, 7)
                          : condition == 703 ? 3
                                             : rng.Between(3, 6);
                // In a fillies race the sex is always 2. Otherwise it is 2 with a 28% chance, then
                // 3 with a 12% chance for ages of 4 and up, and 1 in all other cases.
                int sex = c.IsFillies() ? 2 : rng.Chance(0.28) ? 2 : (age >= 4 && rng.Chance(0.12)) ? 3 : 1;
                double ability = base + rng.Unit() * 0.8;
                // Reuse of an earlier horse happens only in season mode. A reused horse keeps its
                // own sex instead of the one drawn above.
                r.horse = ctx.season ? RestedHorse(ctx, c, age, rng) : -1;
                if (r.horse >= 0) {
                    sex = w.horses[static_cast<size_t>(r.horse)].sex;
                } else {
                    r.horse = MakeHorse(ctx, c, age, sex, ability, rng);
                }
                if (ctx.season) {
                    // Horses created after the last resize are recorded as entered on day -1000,
                    // far enough back to pass RestedHorse's 14-day check.
                    ctx.enteredOn.resize(w.horses.size(), -1000);
                    ctx.enteredOn[static_cast<size_t>(r.horse)] = DayNumber(c.date);
                }
                r.strength = ability + rng.Unit() * 0.6;
                r.jockey = seats[static_cast<size_t>(i)];
                const Horse& h = w.horses[static_cast<size_t>(r.horse)];
                // runs.front() is the most recent run, because CarryResults inserts each new run
                // at the front.
                r.blinker = !h.runs.empty() && h.runs.front().blinker;
                // The weight change is even and ranges from -6 to 8.
                r.change = rng.Between(-3, 4) * 2;
                r.bodyWeight = (h.runs.empty() ? 470 : h.runs.front().bodyWeight) + r.change;
                int carried = sex == 2 ? 550 : 570;
                if (age >= 4 && c.kind == 13) {
                    carried += 10;
                }
                if (c.weightRule == 1) {
                    // A handicap weight is 520 plus 60 per unit of ability above the base, rounded
                    // down to a multiple of 5, then moved up to 10 either way in steps of 5 and
                    // clamped to 480-590. An ability 0.5 above the base gives 550, which then
                    // becomes a value from 540 to 560.
                    carried = std::clamp(static_cast<int>(std::lround(520 + (ability - base) * 60)) / 5 * 5 +
                                             rng.Between(-2, 2) * 5,
                                         480, 590);
                } else if (c.weightRule == 2) {
                    carried += rng.Between(0, 2) * 10;
                }
                const Person& jockey = w.jockeys[static_cast<size_t>(r.jockey)];
                // The apprentice allowance applies only when the card's grade is blank, so never
                // in races 9 to 12, which get a grade letter.
                if (jockey.apprentice > 0 && c.grade == ' ') {
                    carried -= 10 * jockey.apprentice;
                }
                r.carried = carried;
            }
            if (f & kScratch) {
                race.runners[static_cast<size_t>(rng.Below(n))].scratched = true;
            }
            if (f & kJockeyChange) {
                Runner& r = race.runners[static_cast<size_t>(rng.Below(n))];
                r.formerJockey = r.jockey;
                r.jockey =
                    seats[static_cast<size_t>(n)]; // a rider of this racecourse without a mount in this race
            }
        }
    }
}

// Returns -1 in 15% of calls and whenever there is no pool. Otherwise it tries up to 40 random
// indices below the smaller of the horse count and the entry-day count. A horse fits when its
// birth year is the race year minus age, it was last entered at least 14 days before, it is a
// filly for a fillies race, its last run matches the race on jump versus flat, and it has never
// won when the race's code is 703.
int RestedHorse(Context& ctx, const RaceCard& race, int age, Rng& rng) {
    const SampleWeek& w = ctx.week;
    const int birthYear = race.date.year - age;
    const int today = DayNumber(race.date);
    const int count = static_cast<int>(std::min(w.horses.size(), ctx.enteredOn.size()));
    if (count == 0 || !rng.Chance(0.85)) {
        return -1;
    }
    // A few draws from the horses entered before; the first that fits runs.
    for (int tries = 0; tries < 40; ++tries) {
        const int i = rng.Below(count);
        const Horse& h = w.horses[static_cast<size_t>(i)];
        if (h.birth.year != birthYear || ctx.enteredOn[static_cast<size_t>(i)] > today - 14 ||
            (race.IsFillies() && h.sex != 2) || h.runs.empty()) {
            continue;
        }
        const PastRace& last = w.pastRaces[static_cast<size_t>(h.runs.front().race)];
        if (last.card.IsJump() != race.IsJump()) {
            continue;
        }
        const bool won =
            std::any_of(h.runs.begin(), h.runs.end(), [](const PastRun& r) { return r.position == 1; });
        if (race.conditions[4] == 703 && won) {
            continue;
        }
        return i;
    }
    return -1;
}

// Turns each finished race into a PastRace, indexed in pastByKey by card key, and puts a PastRun
// at the front of every finisher's runs. Fresh runs come first, which MakeRunners and RestedHorse
// rely on.
void CarryResults(Context& ctx) {
    SampleWeek& w = ctx.week;
    for (const Meeting& m : w.meetings) {
        for (const Race& race : m.races) {
            if (!race.finished) {
                continue;
            }
            PastRace past;
            past.card = race.card;
            past.result = race.result;
            // Slot k holds the horse index of the finisher in position k + 1. Slots past the last
            // finisher stay -1.
            past.horseAt.assign(static_cast<size_t>(race.card.registered), -1);
            for (size_t k = 0; k < race.result.finishers.size(); ++k) {
                const Runner& r = race.runners[static_cast<size_t>(race.result.finishers[k].horseNumber - 1)];
                past.horseAt[k] = r.horse;
            }
            w.pastRaces.push_back(std::move(past));
            const int index = static_cast<int>(w.pastRaces.size()) - 1;
            ctx.pastByKey[race.card.Key()] = index;
            for (size_t k = 0; k < race.result.finishers.size(); ++k) {
                const Runner& r = race.runners[static_cast<size_t>(race.result.finishers[k].horseNumber - 1)];
                PastRun run;
                run.race = index;
                run.position = static_cast<int>(k) + 1;
                run.jockey = r.jockey;
                run.carried = r.carried;
                run.bodyWeight = r.bodyWeight;
                run.change = r.change;
                run.blinker = r.blinker;
                auto& runs = w.horses[static_cast<size_t>(r.horse)].runs;
                runs.insert(runs.begin(), run);
            }
        }
    }
}

} // namespace pw::sample::gen

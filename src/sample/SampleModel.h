#pragma once
// The plain model of the sample week: one race weekend with its meetings,
// races and runners, the horses with their past races and pedigrees, and the
// people around them. The generator fills it from a seed; the record writers
// turn it into JV-Data records.

#include "sample/SampleDate.h"

#include <array>
#include <string>
#include <vector>

namespace pw::sample {

// A time of day as hhmm (e.g. 1540) on a date.
struct Moment {
    Date date;
    int hhmm = 0;
};

struct Person {
    std::string code;      // 5 digits (jockeys, trainers)
    std::string name;      // full name, surname and given name split by a full-width space
    std::string shortName; // at most 4 full-width characters
    std::string kana;      // half-width katakana
    std::string roman;
    int tozai = 1; // 1 美浦 (east), 2 栗東 (west)
    int sex = 1;   // 1 male, 2 female
    Date birth;
    Date licence;
    int apprentice = 0; // jockeys: 0 none, 1 ☆, 2 △, 3 ▲
    int trainer = -1;   // jockeys: their stable, index into trainers
};

struct Owner {
    std::string code; // 6 digits
    std::string name; // with the corporate form, if any
    std::string plainName;
    std::string kana;
    std::string roman;
    std::string silks; // 服色標示
};

struct Breeder {
    std::string code; // 8 digits
    std::string name;
    std::string plainName;
    std::string kana;
    std::string roman;
    std::string address;
};

// A horse of the breeding pool (an ancestor of runners).
struct BreedingHorse {
    std::string number;  // 繁殖登録番号, 10 digits
    std::string kettoNo; // 血統登録番号, 10 digits
    std::string name;
    std::string kana;
    std::string roman;
    int birthYear = 0;
    int sex = 1; // 1 stallion, 2 mare
    int coat = 3;
    int importKind = 0; // 0 home-bred, 3 imported
    int importYear = 0;
    std::string origin;
    int sire = -1; // index into the pool, -1 unknown
    int dam = -1;
};

// The description of one race, shared by the weekend's races and the past
// races of the horses.
struct RaceCard {
    Date date;
    int track = 5; // 競馬場コード
    int kaiji = 1;
    int nichi = 1;
    int raceNo = 1;
    int specialNo = 0; // 特別競走番号
    std::string name;  // 競走名本題 (empty for an ordinary race)
    std::string subtitle;
    std::string nameRoman;
    std::string short10, short6, short3;
    int nameKind = 0; // 競走名区分
    int edition = 0;  // 重賞回次
    char grade = ' '; // A B C (G1-G3), E 特別, F-H jump graded, ' ' none
    int kind = 13;    // 競走種別コード
    std::string symbol = "000";
    int weightRule = 3;              // 重量種別コード
    std::array<int, 5> conditions{}; // 2歳, 3歳, 4歳, 5歳以上, 最若年
    std::string conditionName;
    int distance = 1600;
    int trackCode = 17; // トラックコード
    int courseKubun = 0;
    std::array<long long, 7> prizes{}; // 本賞金, 100 yen
    int startTime = 1000;              // hhmm
    int registered = 0;
    int weather = 1;
    int turfGoing = 1;
    int dirtGoing = 1;

    bool IsJump() const { return trackCode >= 51 && trackCode <= 59; }
    bool IsTurf() const { return trackCode >= 10 && trackCode <= 22; }
    bool IsFillies() const { return symbol.size() == 3 && symbol[1] == '2'; }
    std::string Key() const; // yyyymmdd + track + race number
};

// The result of one finisher.
struct Finish {
    int position = 0; // 確定着順 (0 for a runner that did not start)
    int horseNumber = 0;
    int timeTenths = 0; // race time in tenths of a second
    std::string margin; // 着差コード, 3 characters
    std::array<int, 4> corners{};
    int last3f = 0; // tenths
    int last4f = 0;
    int odds = 0; // win odds in tenths
    int popularity = 0;
    long long prize = 0; // 獲得本賞金, 100 yen
    int style = 0;       // 脚質 1 逃 2 先 3 差 4 追
};

// The result of a race: the finishers in order, lap times, pace data.
struct RaceResult {
    std::vector<Finish> finishers; // by position
    std::vector<int> laps;         // tenths, 200 m each (the first may be 100 m)
    int mileTime = 0;              // jump races: mile time as m ss f
    int first3f = 0, first4f = 0, last3f = 0, last4f = 0;
};

// A past race of the horses: its card, its full result, and which of its
// runners are horses of the sample (the others stay unnamed except the
// first two, whose names the result records carry).
struct PastRace {
    RaceCard card;
    RaceResult result;
    std::vector<int> horseAt;             // by position - 1: index into horses, or -1
    std::array<std::string, 2> otherName; // positions 1 and 2 when not a horse of the sample
    std::array<std::string, 2> otherKettoNo;
};

struct PastRun {
    int race = -1; // index into pastRaces
    int position = 0;
    int jockey = -1;
    int carried = 550; // tenths of a kilogram
    int bodyWeight = 480;
    int change = 0; // kg, signed
    bool blinker = false;
};

struct Horse {
    std::string kettoNo; // 10 digits
    std::string name;
    std::string kana;
    std::string roman;
    int sex = 1;  // 1 牡 2 牝 3 セ
    int coat = 3; // 毛色コード
    Date birth;
    int tozai = 1;
    int trainer = -1;
    int owner = -1;
    int breeder = -1;
    std::string sanchi;
    std::array<int, 14> ancestors{}; // indices into the breeding pool, three-generation order
    std::vector<PastRun> runs;       // newest first
    Date registered;                 // 競走馬登録年月日
};

// A runner of the weekend.
struct Runner {
    int horse = -1;
    int horseNumber = 0;
    int bracket = 0;
    int jockey = -1;
    int formerJockey = -1; // jockey before a change, -1 without
    int carried = 550;
    bool blinker = false;
    int bodyWeight = 480;
    int change = 0;
    bool scratched = false;
    double strength = 0; // relative ability
};

// One announcement of odds: win probabilities of the horses at that time.
struct OddsSnapshot {
    Moment at;
    char kind = '1';         // データ区分: 1 during sales, 3 final
    std::vector<double> win; // by horse number - 1; 0 for a scratched horse
    long long votes = 0;     // scale of the vote totals
};

struct GoingChange {
    Moment at;
    int weather = 1, turf = 1, dirt = 1;
};

struct Race {
    RaceCard card;
    std::vector<Runner> runners; // by horse number - 1
    std::vector<OddsSnapshot> snapshots;
    bool finished = false;   // results of the day are in
    RaceResult result;       // finished races
    int formerStartTime = 0; // start-time change: the time before, 0 without
    int formerDistance = 0;  // course change: distance and track before, 0 without
    int formerTrackCode = 0;
    Moment changeAt;             // announcement of the changes of this race
    Moment weighedAt;            // body weights announced
    Moment miningAt;             // data-mining forecasts
    std::vector<int> miningTime; // by horse number - 1: predicted time m ss ff
    std::vector<int> miningError;
    std::vector<int> matchScore; // 対戦型 score, tenths

    int Starters() const;
};

struct Meeting {
    int track = 5;
    int kaiji = 1;
    int nichi = 1;
    Date date;
    std::vector<Race> races;
    std::vector<GoingChange> going; // in time order, the first is the morning's
};

struct SampleWeek {
    unsigned long long seed = 1;
    Date saturday;
    Date sunday;
    std::vector<Meeting> meetings; // Saturday's meetings, then Sunday's
    std::vector<Horse> horses;
    std::vector<PastRace> pastRaces;
    std::vector<BreedingHorse> breeding;
    std::vector<Person> jockeys;
    std::vector<Person> trainers;
    std::vector<Owner> owners;
    std::vector<Breeder> breeders;
};

} // namespace pw::sample

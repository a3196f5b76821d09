/*
 * Builds the sample week's vote logs, fixed-width lines of bets on finished races, and writes them
 * to disk. BuildSampleVoteLogs picks races by meeting and race number, fills Vote lists of Bet
 * tickets whose horses come from each result, and joins one Record line per vote into a file keyed
 * by a path under LOG/. Record lays out its columns with Field, Digits and Joined.
 * WriteSampleVoteLogs writes each file below a given folder.
 */
#include "sample/SampleVoteLog.h"

#include "text/Cvt.h"
#include "text/FileIO.h"
#include "text/Sjis.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace pw::sample {
namespace {

// Bets beyond this many are not written, though the count and total still include them.
constexpr int kSlots = 50;

// A text field: CP932, left-aligned, padded with spaces to width bytes.
std::string Field(const std::string& utf8, size_t width) {
    // Measured in CP932 bytes, so each full-width character takes two: "単勝" fills 4 of 6 bytes.
    std::string bytes = ToSjis(utf8);
    if (bytes.size() > width) {
        throw std::logic_error("sample vote log: \"" + utf8 + "\" does not fit " + std::to_string(width) +
                               " bytes");
    }
    return bytes + std::string(width - bytes.size(), ' ');
}

// Zero-pads on the left; a longer number stays whole, so Digits(7, 2) is "07" and Digits(12345, 4)
// is "12345".
std::string Digits(int value, int width) {
    std::string s = std::to_string(value);
    return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(s.size()))), '0') + s;
}

// meeting and race point into the SampleWeek, which must outlive the Bet; horses hold horse
// numbers, or bracket numbers for 枠連.
struct Bet {
    const Meeting* meeting;
    const Race* race;
    std::string type; // as the voting tool writes it
    std::vector<int> horses;
    int stake;
};

struct Vote {
    Date date;
    int hhmm;
    std::vector<Bet> bets;
};

// Ordered types join with "→", others with "-": {3, 7} gives "3→7" for 馬単 and "3-7" for 馬連.
std::string Joined(const Bet& b) {
    const bool ordered = b.type == "馬単" || b.type == "３連単";
    std::string s;
    for (size_t i = 0; i < b.horses.size(); ++i) {
        s += (i ? (ordered ? "→" : "-") : "") + std::to_string(b.horses[i]);
    }
    return s;
}

// Vote date and time, the number and a value from it (number 2 gives 1074, written "00001074"),
// bet count and summed stake as padded text, then 50 slots of 42 bytes, empty ones all spaces, and
// CR LF.
std::string Record(const Vote& v, int number, const Date& dayOfVote) {
    std::string r = Digits(v.date.year, 4) + Digits(v.date.month, 2) + Digits(v.date.day, 2);
    r += Digits(v.hhmm / 100, 2) + Digits(v.hhmm % 100, 2);
    r += Digits(number, 4) + Digits(1000 + 37 * number, 8);
    int total = 0;
    for (const Bet& b : v.bets) {
        total += b.stake;
    }
    r += Field(std::to_string(v.bets.size()), 4) + "0" + Field(std::to_string(total), 11);
    for (size_t k = 0; k < kSlots; ++k) {
        if (k >= v.bets.size()) {
            r += std::string(42, ' ');
            continue;
        }
        const Bet& b = v.bets[k];
        // The day is relative to dayOfVote: a bet on another day's meeting shows 日.
        const char* week = b.meeting->date == dayOfVote ? "土" : "日";
        char track[3];
        std::snprintf(track, sizeof track, "%02d", b.meeting->track);
        r += Field(std::to_string(k + 1), 4) + Field(CvtBaba(track) + "(" + week + ")", 8);
        r += Field(std::to_string(b.race->card.raceNo) + "R", 4) + Field(b.type, 6);
        r += Field(Joined(b), 10) + Field(std::to_string(b.stake), 10);
    }
    return r + "\r\n";
}

// Horse number at a 1-based finishing position; the race needs at least that many finishers.
int Placed(const Race& race, int position) {
    return race.result.finishers[static_cast<size_t>(position - 1)].horseNumber;
}

int BracketOf(const Race& race, int horse) {
    return race.runners[static_cast<size_t>(horse - 1)].bracket;
}

// A runner that finished out of the first three.
int Loser(const Race& race) {
    // Always fifth place here, since raceOf accepts only races with five or more finishers.
    return Placed(race, std::min<int>(5, static_cast<int>(race.result.finishers.size())));
}

} // namespace

std::map<std::string, std::string> BuildSampleVoteLogs(const SampleWeek& w) {
    std::vector<const Meeting*> saturday, sunday;
    for (const Meeting& m : w.meetings) {
        (m.date == w.saturday ? saturday : sunday).push_back(&m);
    }
    std::map<std::string, std::string> logs;
    // Without three Saturday meetings and one Sunday meeting the map is returned empty.
    if (saturday.size() < 3 || sunday.empty()) {
        return logs;
    }
    std::vector<Vote> votes;
    auto raceOf = [](const Meeting* m, int raceNo) -> const Race* {
        for (const Race& r : m->races) {
            if (r.card.raceNo == raceNo && r.finished && r.result.finishers.size() >= 5) {
                return &r;
            }
        }
        return nullptr;
    };
    auto before = [](const Race& r) {
        // An hhmm before the start: 1545 gives 1525; under 20 minutes it goes back an hour
        // instead, 1510 giving 1410, so the result stays a valid time.
        return r.card.startTime % 100 >= 20 ? r.card.startTime - 20 : r.card.startTime - 60;
    };
    // A winning win ticket, a winning place ticket and a losing quinella.
    if (const Race* r = raceOf(saturday[0], 1)) {
        votes.push_back({w.saturday,
                         before(*r),
                         {{saturday[0], r, "単勝", {Placed(*r, 1)}, 200},
                          {saturday[0], r, "複勝", {Placed(*r, 3)}, 100},
                          {saturday[0],
                           r,
                           "馬連",
                           {std::min(Placed(*r, 1), Loser(*r)), std::max(Placed(*r, 1), Loser(*r))},
                           100}}});
    }
    // Two bets on the scratched runner (refunded) and one on the winner.
    if (const Race* r = raceOf(saturday[1], 6)) {
        auto scratched =
            std::find_if(r->runners.begin(), r->runners.end(), [](const Runner& x) { return x.scratched; });
        if (scratched != r->runners.end()) {
            votes.push_back({w.saturday,
                             before(*r),
                             {{saturday[1], r, "単勝", {scratched->horseNumber}, 100},
                              {saturday[1], r, "複勝", {scratched->horseNumber}, 300},
                              {saturday[1], r, "単勝", {Placed(*r, 1)}, 100}}});
        }
    }
    // Pairs and trios of a full field: winning quinella, quinella place,
    // bracket quinella and trio, a losing exacta in the wrong order.
    if (const Race* r = raceOf(saturday[0], 11)) {
        // Pairs are written smallest first and the trio sorted, while the exacta lists second
        // before first so it loses.
        const int a = Placed(*r, 1), b = Placed(*r, 2), c = Placed(*r, 3);
        int trio[3] = {a, b, c};
        std::sort(trio, trio + 3);
        const int x = BracketOf(*r, a), y = BracketOf(*r, b);
        votes.push_back({w.saturday,
                         before(*r),
                         {{saturday[0], r, "馬連", {std::min(a, b), std::max(a, b)}, 200},
                          {saturday[0], r, "ワイド", {std::min(a, c), std::max(a, c)}, 100},
                          {saturday[0], r, "枠連", {std::min(x, y), std::max(x, y)}, 100},
                          {saturday[0], r, "馬単", {b, a}, 100},
                          {saturday[0], r, "３連複", {trio[0], trio[1], trio[2]}, 100}}});
    }
    // The main race of the third track: a winning exacta and trifecta.
    if (const Race* r = raceOf(saturday[2], 11)) {
        const int a = Placed(*r, 1), b = Placed(*r, 2), c = Placed(*r, 3);
        votes.push_back({w.saturday,
                         before(*r),
                         {{saturday[2], r, "馬単", {a, b}, 100},
                          {saturday[2], r, "３連単", {a, b, c}, 100},
                          {saturday[2], r, "３連単", {b, a, c}, 100}}});
    }
    std::string text;
    // Votes are numbered from 1 in the order added; a race not found leaves its vote out.
    for (size_t i = 0; i < votes.size(); ++i) {
        text += Record(votes[i], static_cast<int>(i) + 1, w.saturday);
    }
    logs["LOG/" + Ymd(w.saturday) + ".log"] = text;

    // Sunday's main race bought the day before: no payouts yet.
    const Meeting* m = sunday[0];
    for (const Race& r : m->races) {
        if (r.card.raceNo == 11 && r.runners.size() >= 3) {
            // Dated Saturday at 16:00 for the Sunday race, so its bets show 日; another race 11 in
            // that meeting would replace this log.
            Vote v{w.saturday, 1600, {{m, &r, "馬連", {1, 2}, 500}, {m, &r, "単勝", {3}, 300}}};
            logs["LOG/" + Ymd(w.sunday) + ".log"] = Record(v, 1, w.saturday);
        }
    }
    return logs;
}

void WriteSampleVoteLogs(const std::string& dir, const SampleWeek& week) {
    namespace fs = std::filesystem;
    for (const auto& [path, bytes] : BuildSampleVoteLogs(week)) {
        fs::path file = fs::path(dir) / path;
        std::error_code ec;
        // Creates missing folders first, reporting a failure with the folder and the system
        // message.
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            throw std::runtime_error("cannot create the folder \"" + file.parent_path().string() +
                                     "\": " + ec.message());
        }
        WriteFileAtomically(file.string(), bytes);
    }
}

} // namespace pw::sample

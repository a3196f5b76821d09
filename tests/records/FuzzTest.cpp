// A plain fuzz driver for every record class: builds valid records, damages
// them at random (flipped bits, random bytes, cut files, added or lost
// CR LF, repeated lines, NULs, bytes 0x80-0xFF), opens the damaged file with
// the class's opening operations and reads every property. Nothing may crash
// or hang.
//
// The default run takes a fixed number of iterations with a fixed seed.
// PW_FUZZ_ITERATIONS=n runs n iterations per class; PW_FUZZ_SECONDS=s runs
// each class for s seconds (with a seed from the clock, printed for replay;
// PW_FUZZ_SEED=n fixes it).

#include "OddsTestRecords.h"
#include "records/Den.h"
#include "records/Dmt.h"
#include "records/Han.h"
#include "records/Pay.h"
#include "records/Sei.h"
#include "records/Syu.h"
#include "records/Uma.h"
#include "records/layout/RecordLayouts.h"
#include "records/vFuk.h"
#include "records/vIjo.h"
#include "records/vJokey.h"
#include "records/vTan.h"
#include "records/vTan3.h"
#include "records/vTkg.h"
#include "records/vUma.h"
#include "records/vWak.h"
#include "records/vWide.h"
#include "support/TestSupport.h"
#include "text/Sjis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace pw {
namespace {

using test::TempDir;
using test::WriteBytes;
using Rng = std::mt19937_64;

// Both bounds are inclusive. uniform_int_distribution needs lo <= hi, which is why at() checks for
// an empty string before asking for 0..size-1.
int Pick(Rng& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// A record of the id with every field filled: text fields (names) with
// full-width text, all others with digits. Written by position, as some
// layouts name several reserved fields alike.
std::string FilledRecord(std::string_view id, Rng& rng) {
    RecordBuilder b(id);
    b.Set("データ区分", std::to_string(Pick(rng, 1, 7)));
    // Starts from a blank line of full length with a random data kind 1..7, then overwrites each
    // field entry in place.
    std::string line = b.Line();
    static const std::string kText = ToSjis("東京優駿日本ダービー馬主生産者調教師騎手名前");
    for (const FieldLayout& f : b.Layout().fields) {
        // The id, the line end and the data kind already hold the bytes the layout needs and are
        // left as built.
        if (f.name == "レコード種別ID" || f.name == "CR LF" || f.name == "データ区分") {
            continue;
        }
        for (int n = 1; n <= f.count; ++n) {
            // Position is 1-based, hence the minus one.
            size_t at = static_cast<size_t>(f.Position(n) - 1);
            if (f.name.find("名") != std::string_view::npos) {
                // Names get the full-width text cut to an even byte count so no two-byte character
                // is split: a 9-byte field gets 8 bytes, four characters. Replacing exactly as
                // many bytes as are inserted keeps the line length unchanged.
                std::string text =
                    kText.substr(0, std::min(kText.size(), static_cast<size_t>(f.length / 2 * 2)));
                line.replace(at, text.size(), text);
            } else {
                // Every other field gets random digits, so numeric fields carry varied values
                // rather than blanks.
                for (int i = 0; i < f.length; ++i) {
                    line[at + static_cast<size_t>(i)] = static_cast<char>('0' + Pick(rng, 0, 9));
                }
            }
        }
    }
    return line;
}

// Damages the bytes in place by one to four random changes.
void Mutate(std::string& s, Rng& rng) {
    // Later changes act on the result of earlier ones, so every position is drawn afresh from the
    // current size.
    int changes = Pick(rng, 1, 4);
    for (int c = 0; c < changes; ++c) {
        // at() is evaluated on each use and always lies inside the current string (0 when empty),
        // so no change addresses past the end.
        auto at = [&] {
            return s.empty() ? size_t{0} : static_cast<size_t>(Pick(rng, 0, static_cast<int>(s.size()) - 1));
        };
        switch (Pick(rng, 0, 9)) {
        case 0: // flip a bit
            if (!s.empty()) {
                s[at()] ^= static_cast<char>(1 << Pick(rng, 0, 7));
            }
            break;
        case 1: // random bytes over a run
            if (!s.empty()) {
                size_t p = at();
                for (int i = Pick(rng, 1, 40); i > 0 && p < s.size(); --i, ++p) {
                    s[p] = static_cast<char>(Pick(rng, 0, 255));
                }
            }
            break;
        case 2: // cut the file
            // Resizing to a position below the size always shortens a non-empty string, possibly
            // to nothing.
            s.resize(s.empty() ? 0 : at());
            break;
        case 3: // a CR LF more
            // at() stops at size minus one, so the new CR LF never lands after the last byte.
            s.insert(at(), "\r\n");
            break;
        case 4: { // a CR LF less
            // Removes the first CR LF at or after the chosen position; if none follows, nothing
            // changes.
            size_t p = s.find("\r\n", at());
            if (p != std::string::npos) {
                s.erase(p, 2);
            }
            break;
        }
        case 5: { // a line repeated
            // begin is the byte after the last CR LF starting at or before the position, and end
            // is the byte after the next CR LF. The copy is therefore one whole line with its
            // ending, or the rest of the string when no ending follows. It goes either to the end
            // or right before the line itself.
            size_t begin = s.rfind("\r\n", at());
            begin = begin == std::string::npos ? 0 : begin + 2;
            size_t end = s.find("\r\n", begin);
            end = end == std::string::npos ? s.size() : end + 2;
            std::string line = s.substr(begin, end - begin);
            s.insert(Pick(rng, 0, 1) ? s.size() : begin, line);
            break;
        }
        case 6: // NULs
            s.insert(at(), std::string(static_cast<size_t>(Pick(rng, 1, 8)), '\0'));
            break;
        case 7: // bytes that are lead or trail bytes, or not CP932 at all
            if (!s.empty()) {
                size_t p = at();
                for (int i = Pick(rng, 1, 16); i > 0 && p < s.size(); --i, ++p) {
                    s[p] = static_cast<char>(Pick(rng, 0x80, 0xFF));
                }
            }
            break;
        case 8: // random bytes inserted
            for (int i = Pick(rng, 1, 8); i > 0; --i) {
                s.insert(at(), 1, static_cast<char>(Pick(rng, 0, 255)));
            }
            break;
        case 9: // a run of bytes removed
            if (!s.empty()) {
                size_t p = at();
                // erase stops at the string's end, so a run near the end just removes the tail.
                s.erase(p, static_cast<size_t>(Pick(rng, 1, 64)));
            }
            break;
        }
    }
}

// Reads every property; the count keeps the call from being dropped.
size_t ReadAll(const PropertyList& list) {
    size_t bytes = 0;
    for (const auto& [name, value] : list) {
        bytes += name.size() + value.size();
    }
    return bytes;
}

// One class under test: the record id of its files, the records a valid
// file holds, and what to do with a damaged file dir + "F1" + extension.
struct Target {
    const char* name;
    const char* id;
    // Upper bound on how many valid lines are joined into one damaged file.
    int maxLines;
    const char* extension;
    std::function<std::string(Rng&)> record; // one valid record line, CR LF included
    // Gets the directory, the full path of the damaged file and the generator, and returns the
    // byte count from ReadAll.
    std::function<size_t(const std::string& dir, const std::string& path, Rng&)> exercise;
    int weight = 1; // iterations divided by this (for costly records)
};

template <typename Odds, typename Rank>
std::function<size_t(const std::string&, const std::string&, Rng&)> OddsExercise(Rank rank) {
    return [rank](const std::string& dir, const std::string& path, Rng& rng) {
        size_t n = 0;
        Odds r(dir);
        r.Jv_Open(path);
        // The same file is opened three ways: by full path, by Jv_Open_AUTO with the bare name F1,
        // and by Jv_Open_Time. rank runs after each open so the sorting code sees every outcome.
        rank(r, rng);
        n += ReadAll(r.Properties());
        r.Jv_Open_AUTO("F1");
        rank(r, rng);
        n += ReadAll(r.Properties());
        char t[16];
        // The time is 2024 plus month 0-12, day 0-31, hour 0-24 and minute 0-59, so out-of-range
        // values are tried too. The twelve digits and the NUL fit in t.
        std::snprintf(t, sizeof t, "2024%02d%02d%02d%02d", Pick(rng, 0, 12), Pick(rng, 0, 31),
                      Pick(rng, 0, 24), Pick(rng, 0, 59));
        r.Jv_Open_Time("F1", t);
        rank(r, rng);
        n += ReadAll(r.Properties());
        return n;
    };
}

std::string OddsLine(std::string_view id, Rng& rng) {
    char announced[9];
    // Eight characters, 0601 plus an hour 9-16 and a minute, which with the NUL fill announced
    // exactly.
    std::snprintf(announced, sizeof announced, "0601%02d%02d", Pick(rng, 9, 16), Pick(rng, 0, 59));
    // Zero runners is possible, so empty records are built as well.
    int runners = Pick(rng, 0, 18);
    // Five times in six a combination gets odds, otherwise -1.
    auto pair = [&](int, int) -> long long { return Pick(rng, 0, 5) ? Pick(rng, 10, 99999) : -1; };
    auto trio = [&](int, int, int) -> long long { return Pick(rng, 0, 5) ? Pick(rng, 10, 999999) : -1; };
    if (id == "O1") {
        RecordBuilder b = test::OddsRecordHeader("O1", runners, announced);
        for (int h = 1; h <= runners; ++h) {
            b.SetNum("単勝オッズ.馬番", h, h).SetNum("単勝オッズ.オッズ", Pick(rng, 0, 9999), h);
            b.SetNum("単勝オッズ.人気順", Pick(rng, 0, 18), h)
                .SetNum("複勝オッズ.最低オッズ", Pick(rng, 0, 9999), h);
            b.SetNum("複勝オッズ.最高オッズ", Pick(rng, 0, 9999), h)
                .SetNum("複勝オッズ.人気順", Pick(rng, 0, 18), h);
        }
        // All 36 frame-pair entries get random odds and a combination number 11-88 that need not
        // be a real pair.
        for (int p = 1; p <= 36; ++p) {
            b.SetNum("枠連オッズ.オッズ", Pick(rng, 0, 99999), p)
                .SetNum("枠連オッズ.組番", Pick(rng, 11, 88), p);
        }
        return b.Line();
    }
    if (id == "O5" || id == "O6") {
        return test::TrioRecord(id, runners, trio, announced).Line();
    }
    // O2, O3 and O4 all take the two-horse builder here.
    return test::PairRecord(id, runners, pair, announced).Line();
}

std::vector<Target> Targets() {
    // filled and odds make per-id line generators. plain adapts a one-argument opener to the
    // exercise signature, ignoring dir and rng.
    auto filled = [](const char* id) { return [id](Rng& rng) { return FilledRecord(id, rng); }; };
    auto odds = [](const char* id) { return [id](Rng& rng) { return OddsLine(id, rng); }; };
    auto plain = [](auto open) {
        return [open](const std::string&, const std::string& path, Rng&) { return open(path); };
    };
    // The default iteration count is 120 divided by weight: vFuk gets 60 and vTan3 gets 15, and
    // vTan3 also joins at most two lines per file.
    return {
        {"vWak", "O1", 3, ".odz", odds("O1"), OddsExercise<vWak>([](vWak& r, Rng&) {
             r.Odds_Ninki();
             r.Odds_Ninki_Sort();
         })},
        {"vUma", "O2", 3, ".odz", odds("O2"), OddsExercise<vUma>([](vUma& r, Rng&) { r.Odds_Ninki(); })},
        {"vWide", "O3", 3, ".odz", odds("O3"), OddsExercise<vWide>([](vWide& r, Rng&) { r.Odds_Ninki(); })},
        {"vTan", "O4", 3, ".odz", odds("O4"), OddsExercise<vTan>([](vTan& r, Rng&) { r.Odds_Ninki(); })},
        {"vFuk", "O5", 3, ".odz", odds("O5"),
         OddsExercise<vFuk>([](vFuk& r, Rng& rng) { r.Odds_Ninki(Pick(rng, 0, 19)); }), 2},
        {"vTan3", "O6", 2, ".odz", odds("O6"),
         OddsExercise<vTan3>([](vTan3& r, Rng& rng) { r.Odds_Ninki(Pick(rng, 0, 19)); }), 8},
        {"JvDen/vDen", "RA", 2, ".txt", filled("RA"),
         [](const std::string& dir, const std::string& path, Rng&) {
             // JvDen reads the full path while vDen looks up F1 inside the directory, so both
             // readers see the same damaged file.
             JvDen a;
             a.Jv_Open(path);
             vDen b(dir);
             b.Jv_Open("F1");
             return ReadAll(a.Properties()) + ReadAll(b.Properties());
         }},
        {"JvSei/vSei", "SE", 4, ".txt", filled("SE"),
         [](const std::string& dir, const std::string& path, Rng&) {
             size_t n = 0;
             JvSei a;
             a.Jv_Open(path);
             n += ReadAll(a.Properties());
             a.Jv_Open_LOF(path);
             // Indexes run from 0 through Count()+1, so indexes beyond the record count are
             // requested too.
             for (int i = 0; i <= a.Count() + 1; ++i) {
                 a.Jv_Read(i);
                 n += ReadAll(a.Properties());
             }
             a.Jv_Close();
             vSei b(dir);
             // vSei is given F1.txt with its extension, whereas vDen and vPay get just F1.
             b.Jv_Open("F1.txt");
             n += ReadAll(b.Properties());
             b.Jv_Open_Loop(path);
             return n + ReadAll(b.Properties());
         }},
        {"JvPay/vPay", "HR", 2, ".txt", filled("HR"),
         [](const std::string& dir, const std::string& path, Rng&) {
             JvPay a;
             a.Jv_Open(path);
             vPay b(dir);
             b.Jv_Open("F1");
             return ReadAll(a.Properties()) + ReadAll(b.Properties());
         }},
        {"JvSYU", "CK", 2, ".txt", filled("CK"), plain([](const std::string& path) {
             JvSYU r;
             r.Jv_Open(path);
             return ReadAll(r.Properties());
         })},
        {"JvUma", "UM", 2, ".txt", filled("UM"), plain([](const std::string& path) {
             JvUma r;
             r.Jv_Open(path);
             return ReadAll(r.Properties());
         })},
        {"JvHan", "HN", 2, ".txt", filled("HN"), plain([](const std::string& path) {
             JvHan r;
             r.Jv_Open(path);
             return ReadAll(r.Properties());
         })},
        {"vDmt", "DM", 2, ".txt", filled("DM"),
         [](const std::string&, const std::string& path, Rng& rng) {
             vDmt r;
             r.Jv_Open(path);
             // The ranked count runs from -1 to 20, so negative and zero counts are tried.
             r.Time_Ninki(Pick(rng, -1, 20));
             return ReadAll(r.Properties());
         }},
        {"vIjo", "AV", 2, ".txt", filled("AV"), plain([](const std::string& path) {
             vIjo r;
             r.Jv_Open(path);
             return ReadAll(r.Properties());
         })},
        {"vJokey", "JC", 2, ".txt", filled("JC"), plain([](const std::string& path) {
             vJokey r;
             r.Jv_Open(path);
             return ReadAll(r.Properties());
         })},
        {"vTkg", "WH", 2, ".txt", filled("WH"), plain([](const std::string& path) {
             vTkg r;
             r.Jv_Open(path);
             return ReadAll(r.Properties());
         })},
    };
}

// Unset or non-numeric values give 0, which every caller treats as not set.
long EnvNumber(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::strtol(v, nullptr, 10) : 0;
}

constexpr int kIterations = 120;

TEST(Fuzz, DamagedRecordsNeverCrashAnyRecordClass) {
    long iterations = EnvNumber("PW_FUZZ_ITERATIONS");
    long seconds = EnvNumber("PW_FUZZ_SECONDS");
    auto seed = static_cast<std::uint64_t>(EnvNumber("PW_FUZZ_SEED"));
    // A timed run without a fixed seed takes one from the clock. Any nonzero seed is printed so
    // the run can be replayed through PW_FUZZ_SEED.
    if (seconds > 0 && seed == 0) {
        seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    if (seed != 0) {
        std::printf("fuzz seed %llu\n", static_cast<unsigned long long>(seed));
    }
    for (const Target& target : Targets()) {
        SCOPED_TRACE(target.name);
        // Each class gets a fresh generator with the same seed, so one class replays alike
        // whichever classes ran before it.
        Rng rng(seed ? seed : 20240601);
        // A few valid records to start from, with their file contents.
        std::vector<std::string> lines;
        // The valid lines are drawn once. Each iteration mutates a fresh concatenation of them, so
        // damage never accumulates between iterations.
        for (int i = 0; i < 4; ++i) {
            lines.push_back(target.record(rng));
        }
        auto started = std::chrono::steady_clock::now();
        TempDir dir;
        std::string path = dir.str() + "F1" + target.extension;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        // An explicit iteration count replaces the default and ignores weight.
        long budget = iterations > 0 ? iterations : kIterations / target.weight;
        size_t read = 0;
        long i = 0;
        // With PW_FUZZ_SECONDS set the loop runs until the deadline, otherwise for the budget.
        for (; seconds > 0 ? std::chrono::steady_clock::now() < deadline : i < budget; ++i) {
            std::string bytes;
            // One to maxLines lines, picked at random with repeats allowed.
            for (int l = Pick(rng, 1, target.maxLines); l > 0; --l) {
                bytes += lines[static_cast<size_t>(Pick(rng, 0, static_cast<int>(lines.size()) - 1))];
            }
            Mutate(bytes, rng);
            WriteBytes(path, bytes);
            // Only exceptions derived from std::exception are caught here. The class stops at its
            // first failure, with the input copied under a name holding the id and iteration.
            try {
                read += target.exercise(dir.str(), path, rng);
            } catch (const std::exception& e) {
                // Keep the input for replay with "record FILE".
                std::string kept =
                    (std::filesystem::temp_directory_path() /
                     ("pw-fuzz-" + std::string(target.id) + "-" + std::to_string(i) + target.extension))
                        .string();
                WriteBytes(kept, bytes);
                ADD_FAILURE() << target.name << ", iteration " << i << ": " << e.what() << " (input kept in "
                              << kept << ")";
                break;
            }
        }
        // At least some property text must have been read over the iterations, so a class that
        // reads nothing at all fails.
        EXPECT_GT(read, 0u);
        if (seconds > 0 || std::getenv("PW_FUZZ_VERBOSE")) {
            std::printf("%-12s %8ld iterations %8.0f ms\n", target.name, i,
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                            .count());
        }
    }
}

} // namespace
} // namespace pw

// Fuzz drivers for the two readers of outside files: bet files (free-form
// notes and saved lists) and vote logs. Valid inputs are damaged at random
// (flipped bits, random bytes, cut files, lost or added line ends, NULs,
// bytes 0x80-0xFF) and read; nothing may crash or hang, the list never
// passes 2,700 rows and no message is shown.
//
// The default run takes about a second with a fixed seed.
// PW_FUZZ_ITERATIONS=n runs n iterations per reader; PW_FUZZ_SECONDS=s runs
// each for s seconds (with a seed from the clock, printed for replay;
// PW_FUZZ_SEED=n fixes it).

#include "BettingFixtures.h"
#include "betting/BetFiles.h"
#include "betting/BetList.h"
#include "betting/NoteReport.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <random>

namespace pw {
namespace {

using Rng = std::mt19937_64;

// Draws a uniform integer from the closed range lo to hi.
int Pick(Rng& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// Reads an environment variable as a decimal number. An unset or non-numeric value gives 0, which
// the test treats as not given.
long EnvNumber(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::strtol(v, nullptr, 10) : 0;
}

void Mutate(std::string& bytes, Rng& rng) {
    // Applies 1 to 8 random damages in place. An empty string, which a cut can produce, gets one
    // random byte instead of being indexed.
    for (int n = Pick(rng, 1, 8); n > 0; --n) {
        if (bytes.empty()) {
            bytes.push_back(static_cast<char>(Pick(rng, 0, 255)));
            continue;
        }
        // at is drawn only for a non-empty string, so size() - 1 is never negative.
        size_t at = static_cast<size_t>(Pick(rng, 0, static_cast<int>(bytes.size()) - 1));
        switch (Pick(rng, 0, 6)) {
        case 0:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << Pick(rng, 0, 7)));
            break;
        case 1:
            bytes[at] = static_cast<char>(Pick(rng, 0x80, 0xFF));
            break;
        case 2:
            // Cuts the file at at, dropping that byte and everything after it.
            bytes.resize(at);
            break;
        case 3:
            bytes.insert(at, "\r\n");
            break;
        case 4:
            bytes[at] = '\0';
            break;
        case 5:
            // Copies up to 200 bytes starting at at and inserts the copy before them. substr stops
            // at the end, so a short tail is copied whole.
            bytes.insert(at, bytes.substr(at, static_cast<size_t>(Pick(rng, 1, 200))));
            break;
        default:
            // Inserts one of the characters the bet notes use. The string has 24 characters,
            // indexes 0 to 23.
            bytes.insert(at, 1, "-=,.:R 0123456789ABTUNKS"[Pick(rng, 0, 23)]);
            break;
        }
    }
}

// Undamaged notes that use spaces and commas, the '-', '=' and ',' marks, boxes of 18 numbers, NO
// rankings, AUTO, and full-width text. Damage is applied on top of these.
const char* const kNotes[] = {
    "2024年 5月 26日\r\nTK 11R U 1-2-3-4 500 12.3\r\n",
    "NK 9R UT 3=7 1000 10:30\r\nHN 11R ST 1-2,5,6 100 AUTO\r\n",
    "東京 11R  馬連                    05-12       12.3     100\r\n",
    "KT 1R SF 1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18 100\r\n",
    "TK 11R NO WA 7 400\r\nＴＫ　１Ｒ　ワイド　１－２　３００\r\n",
    "TK,11R,ST,1=2=3=4=5=6=7=8=9=10=11=12=13=14=15=16=17=18,100\r\n",
};

// One reader under test. valid makes an undamaged input, and exercise reads the damaged file and
// returns a count. file is the name written in the temporary directory.
struct Target {
    const char* name;
    std::function<std::string(Rng&)> valid;
    std::function<size_t(const std::string& dir, const std::string& path)> exercise;
    const char* file;
};

std::vector<Target> Targets() {
    return {
        {"bet file",
         [](Rng& rng) {
             std::string text;
             for (int n = Pick(rng, 1, 4); n > 0; --n) {
                 text += kNotes[Pick(rng, 0, 5)];
             }
             return ToSjis(text);
         },
         [](const std::string&, const std::string& path) {
             ListView list;
             SetupBetList(list);
             StatusBar status(5);
             ReadBetFile(list, status, path, false);
             // The file is read once replacing and once appending, so both modes run. The second
             // read can push the list toward twice the rows, which the check below holds to
             // kMaxBets.
             size_t rows = ReadBetFile(list, status, path, true);
             if (list.Count() > kMaxBets) {
                 throw std::runtime_error("more than 2,700 rows");
             }
             // Adding 1 keeps the count positive when the damage leaves nothing readable.
             // EXPECT_GT below then fails only if no iteration ran.
             return rows + 1;
         },
         "F1.bet"},
        {"vote log",
         [](Rng& rng) {
             std::string bytes;
             for (int n = Pick(rng, 1, 3); n > 0; --n) {
                 bytes += test::VoteRecord({{"東京(日)", "11R", "馬連", "3-7", "200"},
                                            {"中山(土)", "9R", "３連単", "1→12→3", "1200"},
                                            {"東京(日)", "11R", "複勝", "6", "300"},
                                            {"京都(日)", "1R", "枠連", "3-3", "100"}});
             }
             return bytes;
         },
         [](const std::string& dir, const std::string&) {
             // The vote log goes through both readers. Only a non-empty report counts toward the
             // read total.
             std::string report = Tohyo_PL(dir, "20240526.log", 0, dir);
             VoteListEntries(dir + "20240526.log");
             return report.empty() ? 0u : 1u;
         },
         "20240526.log"},
    };
}

TEST(Fuzz, DamagedBetFilesAndVoteLogsNeverCrashTheReaders) {
    const long iterations = EnvNumber("PW_FUZZ_ITERATIONS");
    const long seconds = EnvNumber("PW_FUZZ_SECONDS");
    auto seed = static_cast<std::uint64_t>(EnvNumber("PW_FUZZ_SEED"));
    // A seed of 0 means none was given. A timed run then takes one from the clock and prints it,
    // so PW_FUZZ_SEED can replay the run.
    if (seconds > 0 && seed == 0) {
        seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    if (seed != 0) {
        std::printf("fuzz seed %llu\n", static_cast<unsigned long long>(seed));
    }
    for (const Target& target : Targets()) {
        SCOPED_TRACE(target.name);
        // Without a seed each target starts from the same fixed seed, so default runs repeat
        // exactly.
        Rng rng(seed ? seed : 20240526);
        test::TempDir dir;
        const std::string path = dir.str() + target.file;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        const long budget = iterations > 0 ? iterations : 150;
        size_t read = 0;
        // Timed mode loops until the deadline. Otherwise the loop runs budget iterations, 150
        // unless PW_FUZZ_ITERATIONS says otherwise.
        for (long i = 0; seconds > 0 ? std::chrono::steady_clock::now() < deadline : i < budget; ++i) {
            std::string bytes = target.valid(rng);
            Mutate(bytes, rng);
            test::WriteBytes(path, bytes);
            try {
                read += target.exercise(dir.str(), path);
            } catch (const std::exception& e) {
                std::string kept = (std::filesystem::temp_directory_path() /
                                    ("pw-fuzz-" + std::to_string(i) + "-" + target.file))
                                       .string();
                test::WriteBytes(kept, bytes);
                ADD_FAILURE() << target.name << ", iteration " << i << ": " << e.what() << " (input kept in "
                              << kept << ")";
                break;
            }
        }
        EXPECT_GT(read, 0u);
    }
}

} // namespace
} // namespace pw

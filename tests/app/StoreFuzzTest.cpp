// A fuzz driver for everything that reads a source or store file: one race
// of the sample week is served by the source-folder JV-Link with one or more
// of its source files damaged (cut lines, flipped bytes, bytes that are not
// CP932, lost CR LF, NUL bytes, path characters in key fields, empty and
// very long files), downloaded (RACE, RCVN, BLOD, the race's odds), listed,
// written as a race page and shown as a race card. Nothing may throw, no file
// may appear outside the home and source folders, and every store file must
// hold whole records only.
//
// The default run takes a fixed number of iterations with a fixed seed.
// PW_STORE_FUZZ_SECONDS=s runs for s seconds with a seed from the clock
// (printed for replay; PW_STORE_FUZZ_SEED=n fixes it).

#include "controls/Grid.h"
#include "jvlink/JvKAISAI.h"
#include "jvlink/JvODDS.h"
#include "jvlink/RaceLists.h"
#include "jvlink/SourceJvLink.h"
#include "prediction/kzRACE.h"
#include "prediction/kzYosou.h"
#include "records/layout/RecordLayouts.h"
#include "sample/SampleGenerate.h"
#include "sample/SampleRecordParts.h"
#include "sample/SampleRecords.h"
#include "shell/GlobalState.h"
#include "support/TestSupport.h"
#include "text/Messages.h"
#include "text/Progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace pw::test {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>; // path in the source folder -> bytes

struct Quiet : Messages {
    void Show(std::string_view, MessageIcon) override {}
    bool Ask(std::string_view) override { return false; }
};

// The source files of one race of the sample week: its card, runners,
// payouts and final odds (RACE), its runners' horses, careers, past runs and
// jockeys (RCVN), their pedigrees (BLOD) and two odds announcements (0B30).
struct RaceSource {
    Files files;
    std::string key;
    std::string day;
};

const RaceSource& Source() {
    static const RaceSource source = [] {
        using namespace sample;
        RaceSource s;
        const SampleWeek w = GenerateSampleWeek(5, {2024, 5, 25});
        const Meeting& m = w.meetings.front();
        const Race& race = m.races[10];
        s.key = race.card.Key();
        s.day = Ymd(m.date);
        const Date friday = AddDays(m.date, -1);
        for (const Runner& r : race.runners) {
            const Horse& h = w.horses[static_cast<size_t>(r.horse)];
            s.files["RACE/RA" + s.day + "K7.txt"] = RaRecord(race, '7', m.date);
            s.files["RACE/SE" + s.day + "K7.txt"] += SeRecord(w, race, r, '7', m.date);
            s.files["RCVN/UM.txt"] += UmRecord(w, h, friday);
            s.files["RCVN/CK.txt"] += CkRecord(w, race, r, friday);
            for (const PastRun& run : h.runs) {
                s.files["RCVN/SE.txt"] += PastSeRecord(w, h, run);
            }
            s.files["RCVN/KS.txt"] += KsRecord(w, w.jockeys[static_cast<size_t>(r.jockey)], friday);
        }
        const Horse& first = w.horses[static_cast<size_t>(race.runners.front().horse)];
        for (int a : first.ancestors) {
            if (a >= 0) {
                s.files["BLOD/HN.txt"] += HnRecord(w, w.breeding[static_cast<size_t>(a)], friday);
            }
        }
        s.files["RACE/HR" + s.day + ".txt"] = HrRecord(race, '2', m.date);
        std::vector<std::string> final = OddsRecords(race, race.snapshots.back(), '4');
        for (size_t k = 0; k < final.size(); ++k) {
            s.files["RACE/O" + std::to_string(k + 1) + s.day + ".txt"] = final[k];
        }
        for (size_t i = race.snapshots.size() - 2; i < race.snapshots.size(); ++i) {
            std::string text;
            for (const std::string& line : OddsRecords(race, race.snapshots[i])) {
                text += line;
            }
            s.files["0B30/" + s.key + "/" + parts::Announced(race.snapshots[i].at) + ".txt"] = text;
        }
        return s;
    }();
    return source;
}

using Rng = std::mt19937_64;

int Pick(Rng& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// Damages the bytes of one source file in one of the ways a broken download
// or a hostile source can.
void Damage(std::string& bytes, Rng& rng) {
    auto at = [&] {
        return bytes.empty() ? size_t{0} : static_cast<size_t>(Pick(rng, 0, int(bytes.size()) - 1));
    };
    switch (Pick(rng, 0, 9)) {
    case 0: // cut
        bytes.resize(at());
        break;
    case 1: // flipped bytes
        for (int i = Pick(rng, 1, 20); i > 0 && !bytes.empty(); --i) {
            bytes[at()] ^= static_cast<char>(1 << Pick(rng, 0, 7));
        }
        break;
    case 2: // bytes that are not CP932: lone lead bytes, 0x80, 0xA0, 0xFD-0xFF
        for (int i = Pick(rng, 1, 10); i > 0 && !bytes.empty(); --i) {
            static const char kBad[] = {'\x80', '\xA0', '\xFD', '\xFE', '\xFF', '\x81', '\xE0'};
            bytes[at()] = kBad[Pick(rng, 0, 6)];
        }
        break;
    case 3: { // a lost CR, LF or both
        size_t p = bytes.find("\r\n", at());
        if (p != std::string::npos) {
            bytes.erase(p + static_cast<size_t>(Pick(rng, 0, 1)), static_cast<size_t>(Pick(rng, 1, 2)));
        }
        break;
    }
    case 4: // NUL bytes
        for (int i = Pick(rng, 1, 8); i > 0 && !bytes.empty(); --i) {
            bytes[at()] = '\0';
        }
        break;
    case 5: { // path characters in the key fields of a record (date, track, race, IDs)
        static const char* const kPaths[] = {"../", "/", "..", "\\", "./../../x"};
        size_t line = bytes.rfind("\r\n", at());
        size_t start = line == std::string::npos ? 0 : line + 2;
        std::string piece = kPaths[Pick(rng, 0, 4)];
        size_t pos = start + static_cast<size_t>(Pick(rng, 11, 40));
        if (pos + piece.size() <= bytes.size()) {
            bytes.replace(pos, piece.size(), piece);
        }
        break;
    }
    case 6: // empty
        bytes.clear();
        break;
    case 7: { // very long: one line repeated, or one endless line
        size_t end = bytes.find("\r\n");
        std::string line = end == std::string::npos ? bytes : bytes.substr(0, end + 2);
        if (Pick(rng, 0, 1) == 0) {
            for (int i = 0; i < 300; ++i) {
                bytes += line;
            }
        } else {
            bytes = std::string(
                200000, line.empty() ? 'R' : line[static_cast<size_t>(Pick(rng, 0, int(line.size()) - 1))]);
        }
        break;
    }
    case 8: { // a line doubled or dropped
        size_t end = bytes.find("\r\n", at());
        if (end != std::string::npos) {
            size_t start = bytes.rfind("\r\n", end == 0 ? 0 : end - 1);
            start = start == std::string::npos || start >= end ? 0 : start + 2;
            std::string line = bytes.substr(start, end + 2 - start);
            if (Pick(rng, 0, 1) == 0) {
                bytes.insert(start, line);
            } else {
                bytes.erase(start, line.size());
            }
        }
        break;
    }
    default: // random bytes
        for (int i = Pick(rng, 1, 30); i > 0 && !bytes.empty(); --i) {
            bytes[at()] = static_cast<char>(Pick(rng, 0, 255));
        }
        break;
    }
}

// Every regular file under a folder, relative to it.
std::set<std::string> FilesUnder(const fs::path& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        names.insert(fs::relative(it->path(), dir).string());
    }
    return names;
}

// The first line of a store file that is not a whole record of its kind
// (CR LF ended, of its id's length); "" when all are.
std::string BrokenLine(const fs::path& file) {
    std::string bytes = ReadBytes(file);
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            return "a last line without CR LF at byte " + std::to_string(start);
        }
        std::string_view line(bytes.data() + start, end + 2 - start);
        if (!HasExpectedLength(line)) {
            return "a line of " + std::to_string(line.size()) + " bytes at byte " + std::to_string(start);
        }
        start = end + 2;
    }
    return {};
}

// One pass: download the source, then read the store as the program does.
void Exercise(const std::string& home, const std::string& key, const std::string& day) {
    NullProgress progress;
    Quiet messages;
    GlobalState state = StartSession(home);
    std::unique_ptr<JvLink> jvLink = OpenJvLink(state.Home);
    ASSERT_EQ(jvLink->JVInit(SoftwareId), 0);
    for (const char* spec : {"RACE", "RCVN", "BLOD"}) {
        JvKAISAI(*jvLink, progress, messages, state.DenDir).JvOpen(spec);
    }
    JvODDS(*jvLink, progress, state.DenDir, 1).JvOpen("0B30", key);
    JvODDS(*jvLink, progress, state.DenDir, 1).JvOpen("0B30", key);

    const auto now = std::chrono::local_days{std::chrono::year{2024} / 5 / 25} + std::chrono::hours{12};
    RaceListWindow window;
    ListMeetings(window, state.DenDir, now);
    ListRacesOfDay(window, state.DenDir, day, now);
    ListRacesOfDay(window, state.DenDir, "", now);
    kzYosou yosou(state);
    for (const std::string& k : RaceKeysOfDay(state.DenDir, day)) {
        yosou.RACE_VIEW(progress, k);
    }
    Grid card;
    Grid pairs;
    SetupRaceCardGrid(card);
    SetupPairGrid(pairs);
    kzRACE(state.DenDir, card, pairs, progress).RACE_VIEW(key);
}

long EnvNumber(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::strtol(v, nullptr, 10) : 0;
}

constexpr int kIterations = 8;

TEST(StoreFuzz, DamagedSourcesNeverThrowEscapeOrStoreBrokenRecords) {
    const long seconds = EnvNumber("PW_STORE_FUZZ_SECONDS");
    auto seed = static_cast<std::uint64_t>(EnvNumber("PW_STORE_FUZZ_SEED"));
    if (seconds > 0 && seed == 0) {
        seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    if (seed != 0) {
        std::printf("store fuzz seed %llu\n", static_cast<unsigned long long>(seed));
    }
    Rng rng(seed ? seed : 20240525);
    const RaceSource& source = Source();
    std::vector<std::string> names;
    for (const auto& [name, bytes] : source.files) {
        names.push_back(name);
    }

    TempDir tmp;
    // Home and source deep inside the temporary folder, so that a path
    // that climbs out of them still lands where it can be seen.
    const fs::path root = tmp.path() / "a" / "b" / "c";
    const fs::path home = root / "H";
    const fs::path src = root / "S";
    CliResult set = RunCli({"--home", home.string(), "jvlink", "source", src.string()});
    ASSERT_EQ(set.status, 0) << set.err;
    const std::set<std::string> before = FilesUnder(tmp.path());

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long i = 0;
    for (; seconds > 0 ? std::chrono::steady_clock::now() < deadline : i < kIterations; ++i) {
        fs::remove_all(src);
        fs::remove_all(home / "DEN");
        fs::remove_all(home / "HTM");
        Files files = source.files;
        for (int d = Pick(rng, 1, 3); d > 0; --d) {
            Damage(files[names[static_cast<size_t>(Pick(rng, 0, int(names.size()) - 1))]], rng);
        }
        for (const auto& [name, bytes] : files) {
            fs::create_directories((src / name).parent_path());
            WriteBytes(src / name, bytes);
        }
        std::string failure;
        try {
            Exercise(home.string(), source.key, source.day);
        } catch (const std::exception& e) {
            failure = std::string("threw: ") + e.what();
        }
        if (failure.empty()) {
            const std::string homeName = fs::relative(home, tmp.path()).string();
            const std::string srcName = fs::relative(src, tmp.path()).string();
            for (const std::string& name : FilesUnder(tmp.path())) {
                const bool inside = name == homeName || name.starts_with(homeName + "/") || name == srcName ||
                                    name.starts_with(srcName + "/") || before.count(name) > 0;
                if (!inside) {
                    failure = "wrote " + name + " outside the home folder";
                    break;
                }
            }
        }
        if (failure.empty()) {
            for (const std::string& name : FilesUnder(home / "DEN")) {
                const fs::path file = home / "DEN" / name;
                if (fs::is_regular_file(file) && (name.ends_with(".txt") || name.ends_with(".odz"))) {
                    if (std::string broken = BrokenLine(file); !broken.empty()) {
                        failure = "stored " + name + " with " + broken;
                        break;
                    }
                }
            }
        }
        if (!failure.empty()) {
            const fs::path kept = fs::temp_directory_path() / ("pw-store-fuzz-" + std::to_string(i));
            fs::remove_all(kept);
            fs::copy(src, kept, fs::copy_options::recursive);
            ADD_FAILURE() << "iteration " << i << ": " << failure << " (source kept in " << kept << ")";
            break;
        }
    }
    EXPECT_GT(i, 0);
    if (seconds > 0) {
        std::printf("store fuzz: %ld iterations\n", i);
    }
}

} // namespace
} // namespace pw::test

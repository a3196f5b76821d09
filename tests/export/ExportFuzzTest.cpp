// A fuzz driver for the export: store files of every record kind the export
// reads, damaged at random (flipped bits, random bytes, cut or joined lines,
// NULs, bytes 0x80-0xFF, repeated lines), exported again and again into one
// database. The export may report damaged records but must never fail, and
// the database must stay sound.
//
// The default run takes a fixed number of rounds with a fixed seed.
// PW_FUZZ_ITERATIONS=n runs n rounds; PW_FUZZ_SECONDS=s runs for s seconds
// (with a seed from the clock, printed for replay; PW_FUZZ_SEED=n fixes it).

#include "export/ExportFixture.h"
#include "export/ExportTables.h"
#include "jvlink/JvFileHead.h"
#include "records/layout/RecordBuilder.h"
#include "records/layout/RecordLayouts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>

namespace pw::test {
namespace {

using Rng = std::mt19937_64;

int Pick(Rng& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

const char* const kRaces[] = {"202405250601", "202405250602", "202405260511", "20240526A801"};

// A record of the id with every field of digits, its keys those of one of a
// few races, horses and codes, so that files meet on the same units.
std::string Record(std::string_view id, Rng& rng) {
    RecordBuilder b(id);
    std::string line = b.Line();
    for (size_t i = 3; i + 2 < line.size(); ++i) {
        line[i] = static_cast<char>('0' + Pick(rng, 0, 9));
    }
    line[2] = "0127AB"[Pick(rng, 0, 5)];
    RecordBuilder keyed(id);
    const std::string race = kRaces[Pick(rng, 0, 3)];
    auto set = [&](std::string_view field, const std::string& value) {
        if (const FieldLayout* f = FindField(id, field)) {
            line.replace(static_cast<size_t>(f->pos - 1), value.size(), value);
        }
    };
    set("データ作成年月日", "202405" + std::to_string(20 + Pick(rng, 0, 6)));
    set("開催年", race.substr(0, 4));
    set("開催月日", race.substr(4, 4));
    set("競馬場コード", race.substr(8, 2));
    set("レース番号", race.substr(10, 2));
    set("馬番", "0" + std::to_string(Pick(rng, 1, 3)));
    set("血統登録番号", "202010000" + std::to_string(Pick(rng, 1, 3)));
    return line;
}

std::string FileName(std::string_view id, const std::string& record, Rng& rng) {
    const std::string prefix = JvFileHead(id);
    const std::string race = record.size() > 28
                                 ? record.substr(11, 8) + record.substr(19, 2) + record.substr(25, 2)
                                 : std::string(kRaces[0]);
    if (id == "SE") {
        return Pick(rng, 0, 1) ? "SE" + race + "0" + std::to_string(Pick(rng, 1, 3)) + ".txt"
                               : "RCOV/SE202010000" + std::to_string(Pick(rng, 1, 3)) + ".txt";
    }
    if (id == "AV" || id == "JC") {
        return prefix + race + "0" + std::to_string(Pick(rng, 1, 3)) + ".txt";
    }
    if (id == "WE") {
        return "WE" + race.substr(0, 10) + ".txt";
    }
    if (id == "UM" || id == "CK") {
        return "RCOV/" + prefix + "202010000" + std::to_string(Pick(rng, 1, 3)) + ".txt";
    }
    if (id == "HN") {
        return "RCOV/2015/HN201510000" + std::to_string(Pick(rng, 1, 3)) + ".txt";
    }
    if (id == "KS" || id == "CH" || id == "BR" || id == "BN") {
        return "RCOV/" + prefix + std::to_string(Pick(rng, 1, 3)) + ".txt";
    }
    const bool odds = prefix != id;
    return (Pick(rng, 0, 3) == 0 ? "RCOV/" : "") + prefix + race +
           (odds && Pick(rng, 0, 1) ? ".odz" : ".txt");
}

void Damage(std::string& bytes, Rng& rng) {
    if (bytes.empty()) {
        return;
    }
    switch (Pick(rng, 0, 7)) {
    case 0:
        bytes[static_cast<size_t>(Pick(rng, 0, static_cast<int>(bytes.size()) - 1))] ^=
            static_cast<char>(1 << Pick(rng, 0, 7));
        break;
    case 1:
        bytes[static_cast<size_t>(Pick(rng, 0, static_cast<int>(bytes.size()) - 1))] =
            static_cast<char>(Pick(rng, 0x80, 0xFF));
        break;
    case 2:
        bytes.resize(static_cast<size_t>(Pick(rng, 0, static_cast<int>(bytes.size()))));
        break;
    case 3:
        bytes.insert(static_cast<size_t>(Pick(rng, 0, static_cast<int>(bytes.size()))), "\r\n");
        break;
    case 4: {
        const size_t at = bytes.find("\r\n");
        if (at != std::string::npos) {
            bytes.erase(at, 2);
        }
        break;
    }
    case 5:
        bytes[static_cast<size_t>(Pick(rng, 0, static_cast<int>(bytes.size()) - 1))] = '\0';
        break;
    case 6:
        bytes += bytes.substr(0, static_cast<size_t>(Pick(rng, 0, static_cast<int>(bytes.size()))));
        break;
    default:
        break; // left whole
    }
}

class ExportFuzz : public ExportStore {};

TEST_F(ExportFuzz, DamagedStoreFilesNeverBreakTheExportOrTheDatabase) {
    const char* iterationsText = std::getenv("PW_FUZZ_ITERATIONS");
    const char* secondsText = std::getenv("PW_FUZZ_SECONDS");
    const char* seedText = std::getenv("PW_FUZZ_SEED");
    const int seconds = secondsText ? std::atoi(secondsText) : 0;
    const int iterations = iterationsText ? std::atoi(iterationsText) : 30;
    const unsigned long long seed =
        seedText ? std::strtoull(seedText, nullptr, 10)
        : seconds > 0
            ? static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count())
            : 24;
    if (seconds > 0) {
        std::cout << "export fuzz seed " << seed << "\n";
    }
    Rng rng(seed);
    const auto units = exportdb::Units();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (int round = 0; seconds > 0 ? std::chrono::steady_clock::now() < until : round < iterations;
         ++round) {
        for (int f = 0; f < 8; ++f) {
            const std::string_view id =
                units[static_cast<size_t>(Pick(rng, 0, static_cast<int>(units.size()) - 1))].id;
            std::string bytes;
            for (int n = Pick(rng, 1, 3); n > 0; --n) {
                bytes += Record(id, rng);
            }
            Damage(bytes, rng);
            const std::string name = FileName(id, bytes, rng);
            Put(name, {bytes});
        }
        try {
            Export();
        } catch (const std::exception& e) {
            FAIL() << e.what() << ": round " << round << ", seed " << seed;
        }
        ASSERT_EQ(One("PRAGMA integrity_check"), "ok") << "round " << round << ", seed " << seed;
        // Exported again with nothing changed, it writes nothing.
        ASSERT_FALSE(Export().written) << "round " << round << ", seed " << seed;
    }
    EXPECT_GT(std::stoi(One("SELECT count(*) FROM export_files")), 20);
}

} // namespace
} // namespace pw::test

// Records cannot name paths outside the store, and a store file is never
// left half written.

#include "jvlink/FakeJvLink.h"
#include "jvlink/JvKAISAI.h"
#include "jvlink/JvODDS.h"
#include "support/TestSupport.h"
#include "text/FileIO.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pw::test {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

// Records whose name fields hold path parts go through both the stored and the realtime download;
// none may create a file or show a message.
TEST(StoreSafety, RecordsWithUnsafeNameFieldsWriteNothing) {
    TempDir tmp;
    // The store sits two levels below the temporary folder, and the whole temporary folder is
    // listed at the end. A write that climbed out of DEN, such as "../../evil", would therefore
    // still be found.
    std::string den = tmp.str() + "a/DEN/";
    FakeJvLink jv;
    RecordingProgress progress;
    RecordingMessages messages;

    RecordBuilder se = RaceRecord("SE", "7", "20240520");
    se.Set("馬番", "01").SetRaw("血統登録番号", "../../evil");
    RecordBuilder um("UM");
    um.Set("データ区分", "1").SetRaw("血統登録番号", "/../../ev");
    RecordBuilder hn("HN");
    hn.Set("データ区分", "1").SetRaw("繁殖登録番号", "../../../x");
    // The three scripts line up with the three specs opened in the loop below: bad track and race
    // fields, bad pedigree numbers, and a bad breeding number.
    jv.scripts.push_back({Rec(RaceRecord("RA", "2", "20240520", "20240526", "..", "11").Line()),
                          Rec(RaceRecord("SE", "2", "20240520", "20240526", "05", "/.").Line())});
    jv.scripts.push_back({Rec(se.Line()), Rec(um.Line())});
    jv.scripts.push_back({Rec(hn.Line())});
    for (const char* spec : {"RACE", "RCVN", "BLOD"}) {
        JvKAISAI kaisai(jv, progress, messages, den);
        // The download still reports success; the unsafe records are only left unwritten.
        EXPECT_TRUE(kaisai.JvOpen(spec, {year{2024}, May, day{26}}).Ok()) << spec;
    }

    RecordBuilder av = RaceRecord("AV", "1", "20240526");
    av.SetRaw("馬番", "..");
    // An odds record with "/." in a name field, a weather record with track "..", and an AV notice
    // with horse number "..".
    jv.scripts.push_back({Rec(OddsRecord("O1", "1", "05261000", "7", "/."))});
    jv.scripts.push_back({Rec(RaceRecord("WE", "1", "20240526", "20240526", "..").Line()), Rec(av.Line())});
    for (const char* spec : {"0B30", "0B14"}) {
        JvODDS odds(jv, progress, den, 0);
        EXPECT_TRUE(odds.JvOpen(spec, "20240526").Ok()) << spec;
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(FilesUnder(tmp.path()), std::vector<std::string>{});
}

// Waits until a temporary file of the target has data in it; false when the
// writer finished (or never started) first.
bool CaughtMidWrite(const fs::path& folder, const std::string& target, pid_t writer, size_t fullSize) {
    // The wait is capped at 20 seconds, and the writer is killed at the end so it cannot run on.
    auto deadline = steady_clock::now() + seconds(20);
    while (steady_clock::now() < deadline) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            std::string name = entry.path().filename().string();
            // Only temporaries of this target count: the temporary prefix, the target name, then a
            // dot.
            if (IsTemporaryFileName(name) && name.starts_with(std::string(kTemporaryPrefix) + target + ".")) {
                auto size = fs::file_size(entry.path(), ec);
                // A size above zero but below the full length means the write is partway through.
                // SIGKILL stops the writer at once, with no chance to clean up.
                if (!ec && size > 0 && size < fullSize) {
                    ::kill(writer, SIGKILL);
                    return true;
                }
            }
        }
        int status = 0;
        // The writer already exited, so its write finished before it could be caught; WNOHANG
        // keeps the poll from blocking.
        if (::waitpid(writer, &status, WNOHANG) == writer) {
            return false;
        }
    }
    ::kill(writer, SIGKILL);
    return false;
}

TEST(StoreSafety, KilledWriterLeavesTheOldFileWhole) {
    TempDir tmp;
    const std::string target = "RA202405260511.txt";
    const fs::path path = tmp.path() / target;
    const std::string old = RaceRecord("RA", "2", "20240520").Line();
    // 256 MiB of data makes the write last long enough to be seen partway.
    const std::string big(256u << 20, 'x');

    bool caught = false;
    // Catching the write in its middle is a race, so up to five attempts are made.
    for (int attempt = 0; attempt < 5 && !caught; ++attempt) {
        WriteBytes(path, old);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteFileAtomically(path.string(), big);
            ::_exit(0);
        }
        caught = CaughtMidWrite(tmp.path(), target, child, big.size());
        int status = 0;
        ::waitpid(child, &status, 0);
        if (caught) {
            EXPECT_TRUE(WIFSIGNALED(status));
            // The killed write must leave the old file under its own name untouched.
            EXPECT_EQ(ReadBytes(path), old);
            // The killed write's leftover is the program's own, and goes.
            EXPECT_EQ(RemoveLeftoverTemporaries(tmp.str()), 1);
        } else {
            // The writer finished first, so the new content fully replaced the old.
            EXPECT_EQ(fs::file_size(path), big.size());
        }
        // Whatever happened, the file under its own name is one whole version.
        auto size = fs::file_size(path);
        EXPECT_TRUE(size == old.size() || size == big.size());
        // Everything but the target is cleared, so the next attempt starts without leftovers.
        for (const auto& entry : fs::directory_iterator(tmp.path())) {
            if (entry.path() != path) {
                fs::remove(entry.path());
            }
        }
    }
    EXPECT_TRUE(caught) << "the writer was never caught in the middle of its write";
}

} // namespace
} // namespace pw::test

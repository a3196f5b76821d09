/*
 * Tests the checks made before a bet note is saved and the bytes it is saved as. FirstUnwritable
 * finds the first character that CP932 cannot encode and reports it with its code point and its
 * 1-based line, and UnwritableMessage turns that result into the refusal text. NoteFileBytes
 * converts the text to Shift-JIS with CR LF line ends. MayOverwrite and MaySaveReport decide which
 * paths the two save buttons may write.
 */
#include "betting/NoteFile.h"
#include "support/TestSupport.h"
#include "text/Sjis.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(NoteFile, TheFirstCharacterCp932CannotHoldIsNamedWithItsLine) {
    struct Case {
        const char* text;
        const char* character; // nullptr: the whole text can be written
        char32_t code;
        int line;
    };
    const Case cases[] = {
        {"TK 11R U 1-2 100\nＮＫ ９Ｒ ﾜｲﾄﾞ ①-髙 ～ ¥100", nullptr, 0, 0},
        {"€", "€", 0x20AC, 1},
        {"TK 11R U 1-2 100\r\nNK 9R\n東京 ü €", "ü", 0xFC, 3},
        {"a\nb\nc 🐎 d", "🐎", 0x1F40E, 3},
        {"x\n\xFF", "\xFF", 0xFF, 2}, // not UTF-8 at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<UnwritableChar> bad = FirstUnwritable(c.text);
        if (!c.character) {
            // gtest builds the streamed message only when the expectation fails, which is when bad
            // holds a value, so the dereference never touches an empty optional.
            EXPECT_FALSE(bad) << bad->character;
            continue;
        }
        // ASSERT_TRUE returns from the whole test on failure, so the dereferences below never run
        // without a value and the remaining cases are skipped.
        ASSERT_TRUE(bad);
        EXPECT_EQ(bad->character, c.character);
        EXPECT_EQ(bad->code, c.code);
        EXPECT_EQ(bad->line, c.line);
    }
    EXPECT_EQ(UnwritableMessage(*FirstUnwritable("a\nb 🐎")),
              "2行目の「🐎」(U+1F40E) はファイルに書けない文字のため、保存しませんでした。");
}

TEST(NoteFile, LinesEndInCrLfInTheFile) {
    // Bare LFs and existing CR LFs both come out as a single CR LF, with no doubled CR.
    EXPECT_EQ(NoteFileBytes("TK 11R U\n1-2 100\r\n東京\n"), ToSjis("TK 11R U\r\n1-2 100\r\n東京\r\n"));
    EXPECT_EQ(NoteFileBytes(""), "");
}

// "上書保存" writes only an existing file named by an absolute path, and
// "履歴保存" only a report to a named file; neither ever writes a vote log.
TEST(NoteFile, SaveButtonsNeverWriteAVoteLog) {
    test::TempDir dir;
    const std::string note = dir.str() + "24052601.bet";
    const std::string log = dir.str() + "20240526.log";
    // Both files exist and hold bytes, so refusing the log cannot come from a missing file.
    test::WriteBytes(note, "x");
    test::WriteBytes(log, "x");
    const std::string report = "累計購入額     1,000円";
    struct Case {
        std::string path;
        bool overwrite;
        bool saveReport;
    };
    // Only the existing .bet file named by an absolute path may be overwritten. A report may go to
    // a missing file, a relative name or a folder, but not to the log or to an empty path.
    const Case cases[] = {
        {note, true, true},
        {log, false, false},
        {"", false, false},
        {dir.str() + "missing.bet", false, true},
        {"relative.bet", false, true},
        {dir.str(), false, true}, // a folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(MayOverwrite(c.path), c.overwrite);
        EXPECT_EQ(MaySaveReport(report, c.path), c.saveReport);
        // Bet lines are not a report, and every path refuses them.
        EXPECT_FALSE(MaySaveReport("TK 11R U 1-2 100", c.path));
    }
}

} // namespace
} // namespace pw

/*
 * Tests the settings-file code. ReadProfileValue and WriteProfileValue work on text in memory,
 * while ReadIni, WriteIni and ReadIniInteger read and rewrite a file on disk. Section and key
 * names match in any case, and only the first matching section is searched. A write changes only
 * the one line it must and keeps every other byte and line ending. Each parameterised case carries
 * a name that becomes the test's suffix through the name lambda.
 */
#include "shell/Profile.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pw {
namespace {

struct ReadCase {
    const char* name;
    std::string text;
    const char* section;
    const char* key;
    std::string expected;
};

class ReadProfile : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadProfile, FindsTheValue) {
    const auto& c = GetParam();
    EXPECT_EQ(ReadProfileValue(c.text, c.section, c.key), c.expected);
}

// The sample mixes CRLF and LF endings. It has a key before any section, a comment, two Money
// keys, a later [option] that differs only in case, and a last line with no ending.
const std::string Sample = "top=before any section\r\n"
                           "[Option]\r\n"
                           "; Money=9 is a comment\r\n"
                           "  Money  =  200  \r\n"
                           "Quoted=\" spaced \"\r\n"
                           "NoValue\r\n"
                           "Money=300\r\n"
                           "\r\n"
                           "[Dir Directory]\n"
                           "DenDir=/Race\n"
                           "[option]\r\n"
                           "TextHtml=1\r\n"
                           "Last=no line end";

// The first Money wins over Money=300, with spaces trimmed. Enclosing quotes are dropped but inner
// spaces kept. TextHtml lies in the second [option], so it is not found. A key before any section
// is unreachable even with an empty section name. A leading byte order mark is skipped. Values are
// cut to 255 bytes, and a UTF-8 character that would cross the limit is dropped whole, which
// leaves 254 bytes.
INSTANTIATE_TEST_SUITE_P(Cases, ReadProfile,
                         testing::Values(ReadCase{"trimmed", Sample, "Option", "Money", "200"},
                                         ReadCase{"any_case", Sample, "OPTION", "money", "200"},
                                         ReadCase{"quotes_dropped", Sample, "Option", "Quoted", " spaced "},
                                         ReadCase{"comment_is_no_key", Sample, "Option", "; Money", ""},
                                         ReadCase{"line_without_equals", Sample, "Option", "NoValue", ""},
                                         ReadCase{"first_section_wins", Sample, "Option", "TextHtml", ""},
                                         ReadCase{"lf_lines", Sample, "dir directory", "DenDir", "/Race"},
                                         ReadCase{"key_before_sections_unreachable", Sample, "", "top", ""},
                                         ReadCase{"missing_section", Sample, "Printer", "Money", ""},
                                         ReadCase{"missing_key", Sample, "Dir Directory", "TxtDir", ""},
                                         ReadCase{"empty_text", "", "Option", "Money", ""},
                                         ReadCase{"byte_order_mark", "\xEF\xBB\xBF[A]\nk=v\n", "A", "k", "v"},
                                         ReadCase{"cut_to_255", "[A]\nk=" + std::string(300, 'x') + "\n", "A",
                                                  "k", std::string(255, 'x')},
                                         ReadCase{"cut_keeps_utf8_whole",
                                                  "[A]\nk=" + std::string(254, 'x') + "\xE6\x97\xA5\n", "A",
                                                  "k", std::string(254, 'x')}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

class WriteProfile : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteProfile, ChangesOnlyWhatItMust) {
    const auto& c = GetParam();
    EXPECT_EQ(WriteProfileValue(c.before, c.section, c.key, c.value), c.after);
}

// A replaced line becomes key=value without spaces, keeping the key's spelling and its own line
// end. A new key goes after the section's last non-blank line, ahead of any blank line. A missing
// section is appended using the text's line ending, which is CRLF for empty text, and a last line
// without an ending gets one first. Comment lines and keys before any section are never matched.
// CR and LF in a value become spaces, so a value cannot open a new section.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteProfile,
    testing::Values(
        WriteCase{"replace_in_place_any_case", "[A]\r\nx=1\r\n  MONEY = 5 \r\ny=2\r\n", "a", "money", "200",
                  "[A]\r\nx=1\r\nMONEY=200\r\ny=2\r\n"},
        WriteCase{"replace_keeps_the_line_end", "[A]\r\nk=1\ny=2\r\n", "A", "k", "7", "[A]\r\nk=7\ny=2\r\n"},
        WriteCase{"new_key_after_last_line_of_section", "[A]\r\nx=1\r\n\r\n[B]\r\n", "A", "k", "v",
                  "[A]\r\nx=1\r\nk=v\r\n\r\n[B]\r\n"},
        WriteCase{"new_key_in_empty_section", "[A]\n[B]\n", "B", "k", "v", "[A]\n[B]\nk=v\n"},
        WriteCase{"new_key_in_last_line_without_end", "[A]\nx=1", "A", "k", "v", "[A]\nx=1\nk=v\n"},
        WriteCase{"section_appended_crlf", "[A]\r\n", "Option", "Money", "1",
                  "[A]\r\n[Option]\r\nMoney=1\r\n"},
        WriteCase{"section_appended_lf", "[A]\nx=1", "Option", "Money", "1", "[A]\nx=1\n[Option]\nMoney=1\n"},
        WriteCase{"empty_text", "", "Option", "Money", "1", "[Option]\r\nMoney=1\r\n"},
        WriteCase{"comment_not_replaced", "[A]\n;k=1\n", "A", "k", "2", "[A]\n;k=1\nk=2\n"},
        WriteCase{"key_before_sections_untouched", "k=1\n[A]\n", "A", "k", "2", "k=1\n[A]\nk=2\n"},
        WriteCase{"line_breaks_in_value_flattened", "[A]\n", "A", "k", "a\r\n[B]", "[A]\nk=a  [B]\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file reads as empty, and the first write creates it with CRLF endings.
TEST(ProfileFile, MissingFileReadsEmptyAndIsCreatedByAWrite) {
    test::TempDir dir;
    std::string file = (dir.path() / "p.ini").string();
    EXPECT_EQ(ReadIni(file, "Option", "Money"), "");
    WriteIni(file, "Option", "Money", "200");
    EXPECT_EQ(test::ReadBytes(file), "[Option]\r\nMoney=200\r\n");
    EXPECT_EQ(ReadIni(file, "option", "MONEY"), "200");
}

TEST(ProfileFile, RewriteKeepsUnknownLinesByteForByteAndLeavesNoTemporaryFile) {
    test::TempDir dir;
    auto file = dir.path() / "p.ini";
    const std::string longLine = "Note=" + std::string(5000, 'n');
    const std::string before = "stray line before sections\n"
                               "[Someone Else]\r\n"
                               "  odd = spacing ; kept\r\n" +
                               longLine +
                               "\n"
                               "; a comment\n"
                               "\n"
                               "[Option]\r\n"
                               "Money=abc\r\n"
                               "[Tail]\n"
                               "\xE6\x97\xA5\xE6\x9C\xAC=\xE8\xAA\x9E";
    test::WriteBytes(file, before);
    WriteIni(file.string(), "Option", "Money", "300");
    std::string expected = before;
    // Only the nine bytes of Money=abc may change. The stray line, the odd spacing, the 5000-byte
    // line, the mixed endings and the final line without an ending must all come back unchanged.
    expected.replace(expected.find("Money=abc"), 9, "Money=300");
    EXPECT_EQ(test::ReadBytes(file), expected);
    // Exactly one entry remains in the folder, so no temporary file from the rewrite is left
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ProfileFile, UnreadableExistingFileIsNotOverwritten) {
    test::TempDir dir;
    auto file = dir.path() / "p.ini";
    std::filesystem::create_directory(file); // a folder in the file's place cannot be read as a file
    // The write throws instead of replacing what it could not read, and the folder stays where it
    // was.
    EXPECT_THROW(WriteIni(file.string(), "A", "k", "v"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

struct IntegerCase {
    const char* value;
    int16_t expected;
};

class ReadInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(ReadInteger, UsesTheLeadingNumber) {
    test::TempDir dir;
    auto file = dir.path() / "p.ini";
    test::WriteBytes(file, std::string("[A]\nk=") + GetParam().value + "\n");
    EXPECT_EQ(ReadIniInteger(file.string(), "A", "k"), GetParam().expected);
}

// The leading number is used: "12abc" gives 12, and "2.5" and "3.5" round to even, giving 2 and 4.
// Text, empty values and anything beyond the int16_t range, from 32768 up, read as 0.
INSTANTIATE_TEST_SUITE_P(Cases, ReadInteger,
                         testing::Values(IntegerCase{"4", 4}, IntegerCase{"12abc", 12}, IntegerCase{"abc", 0},
                                         IntegerCase{"", 0}, IntegerCase{"-3", -3}, IntegerCase{"2.5", 2},
                                         IntegerCase{"3.5", 4}, IntegerCase{"32767", 32767},
                                         IntegerCase{"32768", 0}, IntegerCase{"99999999999999999999", 0}));

} // namespace
} // namespace pw

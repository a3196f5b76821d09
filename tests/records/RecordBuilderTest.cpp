/*
 * Checks RecordBuilder, which makes fixed-width record lines, against the layout tables. Every id
 * must give a blank line of its layout length. Values set through Set, SetNum and SetRaw must read
 * back through FieldText at the right offset and width, and the last entries of long repeated
 * groups must land at the line end. Bad input must throw std::invalid_argument naming both record
 * and field, and leave the line unchanged.
 */
#include "records/layout/RecordBuilder.h"
#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "text/Sjis.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pw {
namespace {

// The text a field reads back as: the value's CP932 bytes padded with spaces.
std::string Padded(const std::string& utf8, int width) {
    // Widths count CP932 bytes, so each full-width character takes two: a four-character name
    // fills 8 bytes, and a 20-byte field would add 12 spaces.
    return utf8 + std::string(static_cast<size_t>(width) - ToSjis(utf8).size(), ' ');
}

TEST(RecordBuilder, BlankRecordHasIdSpacesAndCrLfForEveryId) {
    for (const RecordLayout& layout : kRecordLayouts) {
        const std::string line = RecordBuilder(layout.id).Line();
        ASSERT_EQ(static_cast<int>(line.size()), layout.lineLength) << layout.id;
        EXPECT_EQ(line.substr(0, 2), layout.id);
        EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
        // The first non-space after the id is the CR, so only spaces lie between the id and the
        // line end.
        EXPECT_EQ(line.find_first_not_of(' ', 2), line.size() - 2) << layout.id;
        EXPECT_TRUE(HasExpectedLength(line));
    }
    // An id absent from the layouts throws.
    EXPECT_THROW(RecordBuilder("ZZ"), std::invalid_argument);
}

TEST(RecordBuilder, TextRoundTripsThroughTheFieldReader) {
    // The rows include a field filled exactly (30 full-width kana in 60 bytes), later entries of
    // repeated groups, and an empty text, which reads back as all spaces.
    struct Case {
        const char* id;
        const char* name;
        int n;
        const char* text;
    } cases[] = {
        {"RA", "競走名本題", 1, "東京優駿"},
        {"RA", "競走名本題", 1, "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"}, // 60 bytes
        {"RA", "競走名本題欧字", 1, "Tokyo Yushun (Japanese Derby)"},
        {"SE", "馬名", 1, "イクイノックス"},
        {"SE", "1着馬(相手馬)情報.馬名", 3, "ドウデュース"},
        {"UM", "馬名半角カナ", 1, "ｲｸｲﾉｯｸｽ"},
        {"UM", "3代血統情報.馬名", 1, "キタサンブラック"},
        {"UM", "3代血統情報.馬名", 14, "シャトーレディ"},
        {"UM", "生産者名", 1, "ノーザンファーム　安平"},
        {"KS", "最近重賞勝利情報.競走名本題", 3, "有馬記念"},
        {"WH", "馬体重情報.馬名", 18, "リバティアイランド"},
        {"BN", "服色標示", 1, "黒，赤山形一本輪，袖赤一本輪"},
        {"SE", "馬名", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.name + " #" + std::to_string(c.n));
        RecordBuilder record(c.id);
        record.Set(c.name, c.text, c.n);
        const FieldLayout& field = LayoutField(c.id, c.name);
        EXPECT_EQ(FieldText(record.Line(), field, c.n), Padded(c.text, field.length));
        EXPECT_TRUE(HasExpectedLength(record.Line()));
    }
}

TEST(RecordBuilder, NumbersAreZeroPaddedToTheFieldWidth) {
    // Numbers are left-padded with zeros: 450 in an 8-byte field gives "00000450", and combination
    // 10203 in 6 bytes gives "010203".
    struct Case {
        const char* id;
        const char* name;
        int n;
        long long value;
        const char* expected;
    } cases[] = {
        {"RA", "距離", 1, 1600, "1600"},
        {"RA", "距離", 1, 0, "0000"},
        {"RA", "本賞金", 1, 30000000, "30000000"},
        {"RA", "本賞金", 7, 450, "00000450"},
        {"SE", "馬番", 1, 3, "03"},
        {"HR", "3連単払戻.組番", 1, 10203, "010203"},
        {"HR", "3連単払戻.払戻金", 6, 1234560, "001234560"},
        {"HR", "3連単払戻.人気順", 6, 4896, "4896"},
        {"O6", "3連単オッズ.組番", 1, 10203, "010203"},
        {"O6", "3連単オッズ.組番", 4896, 181716, "181716"},
        {"O6", "3連単オッズ.人気順", 4896, 4896, "4896"},
        {"H6", "3連単票数合計", 1, 99999999999, "99999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.name + " #" + std::to_string(c.n));
        RecordBuilder record(c.id);
        record.SetNum(c.name, c.value, c.n);
        EXPECT_EQ(FieldText(record.Line(), LayoutField(c.id, c.name), c.n), c.expected);
        EXPECT_TRUE(HasExpectedLength(record.Line()));
    }
}

TEST(RecordBuilder, LastEntryLeavesItsNeighboursAlone) {
    RecordBuilder o6("O6");
    o6.SetNum("3連単オッズ.組番", 181716, 4896).SetNum("3連単オッズ.オッズ", 9999999, 4896);
    o6.SetNum("3連単オッズ.人気順", 4896, 4896).SetNum("3連単票数合計", 12345678901);
    const std::string& line = o6.Line();
    // The O6 line is 83285 bytes. Its last trifecta entry starts at byte 83256, counted from 1,
    // and 83255 + 6 + 7 + 4 + 11 + 2 brings the line to its end.
    ASSERT_EQ(line.size(), 83285u);
    EXPECT_EQ(line.substr(83256 - 1), "181716"
                                      "9999999"
                                      "4896"
                                      "12345678901\r\n");
    // Entry 4895, just before the last one, stays blank.
    EXPECT_EQ(FieldText(line, LayoutField("O6", "3連単オッズ.人気順"), 4895), "    ");

    RecordBuilder hr("HR");
    hr.Set("3連単払戻.組番", "181716", 6)
        .SetNum("3連単払戻.払戻金", 987654321, 6)
        .SetNum("3連単払戻.人気順", 1, 6);
    // HR trifecta entries are 6 + 9 + 4 = 19 bytes long and start at byte 604, so entry 6 starts
    // at 604 + 5 * 19. The popularity value 1 pads to "0001".
    EXPECT_EQ(hr.Line().substr(604 + 5 * 19 - 1), "1817169876543210001\r\n");
}

TEST(RecordBuilder, RawBytesMakeDamagedFields) {
    RecordBuilder se("SE");
    se.SetRaw("馬名", std::string("\x83\x41\x83", 3)); // "ア" and a lone lead byte
    // The field holds the character's 2 bytes, the lone byte and 33 spaces; the reader returns the
    // character and the spaces, dropping the stray byte.
    EXPECT_EQ(FieldText(se.Line(), LayoutField("SE", "馬名")), "ア" + std::string(33, ' '));
    // SetRaw skips the digit check, so letters land in a number field and read back unchanged.
    se.SetRaw("馬番", "A1");
    EXPECT_EQ(FieldText(se.Line(), LayoutField("SE", "馬番")), "A1");
    EXPECT_TRUE(HasExpectedLength(se.Line()));
}

TEST(RecordBuilder, BadValuesThrowNamingRecordAndField) {
    struct Case {
        const char* what;
        const char* id;
        const char* name;
        std::function<void(RecordBuilder&)> set;
    } cases[] = {
        {"unknown field", "RA", "距離X", [](RecordBuilder& r) { r.SetNum("距離X", 1600); }},
        {"entry 0", "HR", "3連単払戻.組番", [](RecordBuilder& r) { r.Set("3連単払戻.組番", "010203", 0); }},
        {"entry past count", "HR", "3連単払戻.組番",
         [](RecordBuilder& r) { r.Set("3連単払戻.組番", "010203", 7); }},
        {"index on a plain field", "RA", "距離", [](RecordBuilder& r) { r.SetNum("距離", 1600, 2); }},
        {"text one byte too wide", "SE", "馬番", [](RecordBuilder& r) { r.Set("馬番", "123"); }},
        {"full-width text too wide", "SE", "馬名",
         [](RecordBuilder& r) { r.Set("馬名", "アイウエオカキクケコサシスセソタチツテ"); }}, // 19 = 38 bytes
        {"full-width digit in a 1-byte field", "SE", "枠番", [](RecordBuilder& r) { r.Set("枠番", "１"); }},
        {"character outside CP932", "SE", "馬名",
         [](RecordBuilder& r) { r.Set("馬名", "ウマ\xF0\x9F\x90\x8E"); }},
        {"line break in text", "SE", "馬名", [](RecordBuilder& r) { r.Set("馬名", "ウマ\r\n"); }},
        {"number too wide", "SE", "馬番", [](RecordBuilder& r) { r.SetNum("馬番", 100); }},
        {"negative number", "RA", "距離", [](RecordBuilder& r) { r.SetNum("距離", -1); }},
        {"raw bytes too wide", "SE", "枠番", [](RecordBuilder& r) { r.SetRaw("枠番", "12"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordBuilder record(c.id);
        // The line is copied before each attempt, so the test can show that a failed set writes
        // nothing.
        const std::string before = record.Line();
        try {
            c.set(record);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.id), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
        }
        EXPECT_EQ(record.Line(), before); // nothing cut in
    }
}

} // namespace
} // namespace pw

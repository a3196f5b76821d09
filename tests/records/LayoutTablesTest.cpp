/*
 * Checks the record layout tables themselves. Each layout's fields must cover its line byte for
 * byte, and ids and names must be unique and found by lookup. Repeated fields must report the
 * right entry positions, and unknown ids or names must fail by null pointer or exception.
 * ExpectedLength and HasExpectedLength are checked against whole lines, and FieldText against cut
 * lines and out-of-range entries.
 */
#include "records/layout/RecordBuilder.h"
#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace pw {
namespace {

// Readers look fields up at compile time.
static_assert(LayoutField("RA", "距離").pos == 698);
// Entry n lies n-1 strides after entry 1. Here entry 1 is at 604 + 15 = 619, and five strides of
// 19 bytes follow.
static_assert(LayoutField("HR", "3連単払戻.人気順").Position(6) == 604 + 5 * 19 + 15);
// Lookup matches exact names and ids, so a trailing space or lower case finds nothing.
static_assert(FindField("RA", "距離 ") == nullptr);
static_assert(FindLayout("ra") == nullptr);
static_assert(ExpectedLength("O6") == 83285);

std::string Describe(const RecordLayout& layout, const FieldLayout& field, int n) {
    return std::string(layout.id) + " " + std::string(field.name) + " #" + std::to_string(n) + " at " +
           std::to_string(field.Position(n));
}

// Every entry of every field, in byte order, must follow the one before it
// without gap or overlap from byte 1 to the end of the line: a wrong position,
// length, count or stride anywhere shows up here.
TEST(LayoutTables, FieldsTileEachLineExactly) {
    for (const RecordLayout& layout : kRecordLayouts) {
        SCOPED_TRACE(std::string(layout.id));
        ASSERT_FALSE(layout.fields.empty());
        // Each span covers one entry of one field, so repeated fields are checked entry by entry,
        // not just at their first occurrence.
        struct Span {
            int pos, length;
            const FieldLayout* field;
            int n;
        };
        std::vector<Span> spans;
        int previousPos = 0;
        for (const FieldLayout& field : layout.fields) {
            EXPECT_GT(field.pos, previousPos) << field.name << " is out of order";
            previousPos = field.pos;
            EXPECT_GT(field.length, 0) << field.name;
            EXPECT_GE(field.count, 1) << field.name;
            if (field.count > 1) {
                EXPECT_GE(field.stride, field.length) << field.name;
            }
            for (int n = 1; n <= field.count; ++n) {
                spans.push_back({field.Position(n), field.length, &field, n});
            }
        }
        // Sorted by start, each span must begin at the byte after the previous one ended: a 2-byte
        // id at 1 makes the next span start at 3.
        std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.pos < b.pos; });
        int next = 1;
        bool tiled = true;
        for (const Span& s : spans) {
            if (s.pos != next) {
                ADD_FAILURE() << (s.pos < next ? "overlap at " : "gap before ")
                              << Describe(layout, *s.field, s.n);
                tiled = false;
                break; // one report per record
            }
            next = s.pos + s.length;
        }
        if (tiled) {
            // After the loop next is one past the last byte, so next - 1 must equal the line
            // length, CR LF included.
            EXPECT_EQ(next - 1, layout.lineLength) << "fields end short of or beyond the line length";
        }

        const FieldLayout& first = layout.fields.front();
        EXPECT_EQ(first.name, "レコード種別ID");
        EXPECT_EQ(first.pos, 1);
        EXPECT_EQ(first.length, 2);
        const FieldLayout& last = layout.fields.back();
        EXPECT_EQ(last.name, "CR LF");
        EXPECT_EQ(last.pos, layout.lineLength - 1);
        EXPECT_EQ(last.length, 2);
    }
}

TEST(LayoutTables, NamesAreUniqueAndFoundByLookup) {
    std::set<std::string_view> ids;
    for (const RecordLayout& layout : kRecordLayouts) {
        EXPECT_TRUE(ids.insert(layout.id).second) << layout.id;
        EXPECT_EQ(&Layout(layout.id), &layout);
        std::set<std::string_view> names;
        for (const FieldLayout& field : layout.fields) {
            // Reserved fields may repeat their name, so they are exempt from the uniqueness and
            // lookup checks.
            if (field.name == "(reserved)") {
                continue;
            }
            EXPECT_TRUE(names.insert(field.name).second) << layout.id << " " << field.name;
            EXPECT_EQ(FindField(layout.id, field.name), &field) << layout.id << " " << field.name;
            EXPECT_EQ(&LayoutField(layout.id, field.name), &field);
        }
    }
    // All 29 record ids, no more and no fewer.
    EXPECT_EQ(ids, (std::set<std::string_view>{"RA", "SE", "HR", "O1", "O2", "O3", "O4", "O5", "O6", "DM",
                                               "TM", "WH", "AV", "JC", "TC", "CC", "WE", "UM", "CK", "HN",
                                               "KS", "CH", "BR", "BN", "TK", "H1", "H6", "HY", "JG"}));
}

TEST(LayoutTables, GroupFieldsCarryCountAndStride) {
    struct Case {
        const char* id;
        const char* name;
        int n, position, length, count;
    } cases[] = {
        {"RA", "本賞金", 7, 714 + 6 * 8, 8, 7},
        {"RA", "コーナー通過順位.通過順位", 4, 982 + 3 * 72 + 2, 70, 4},
        {"HR", "単勝払戻.馬番", 1, 103, 2, 3},
        {"O6", "3連単オッズ.組番", 4896, 41 + 4895 * 17, 6, 4896},
        {"UM", "3代血統情報.繁殖登録番号", 14, 205 + 13 * 46, 10, 14},
        {"CK", "jockey performance stats.turf placing counts", 2, 1424 + 1220 + 44, 30, 2},
        {"KS", "本年前年累計成績情報.dirt gt2200 placing counts", 3, 1016 + 2 * 1052 + 1016, 36, 3},
        {"H1", "返還馬番情報", 28, 67, 1, 28},
    };
    // Position is checked for the named entry n. For example, the 4896th O6 combination sits at 41
    // + 4895 × 17 = 83256.
    for (const auto& c : cases) {
        const FieldLayout& field = LayoutField(c.id, c.name);
        EXPECT_EQ(field.Position(c.n), c.position) << c.id << " " << c.name;
        EXPECT_EQ(field.length, c.length) << c.id << " " << c.name;
        EXPECT_EQ(field.count, c.count) << c.id << " " << c.name;
    }
}

TEST(LayoutTables, UnknownRecordOrFieldIsNamedInTheError) {
    EXPECT_EQ(FindLayout("ZZ"), nullptr);
    EXPECT_EQ(FindField("RA", "距離2"), nullptr);
    EXPECT_EQ(FindField("ZZ", "距離"), nullptr);
    try {
        (void)LayoutField("SE", "騎手名");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("SE"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("騎手名"), std::string::npos);
    }
    EXPECT_THROW((void)Layout("ZZ"), std::invalid_argument);
}

TEST(LayoutTables, ExpectedLengthCountsCrLfAndDetectsDamagedRecords) {
    struct Case {
        const char* id;
        int length;
    } cases[] = {{"RA", 1272}, {"SE", 555}, {"HR", 719}, {"UM", 1609}, {"CK", 6870},
                 {"HN", 251},  {"BR", 545}, {"WE", 42},  {"ZZ", 0},    {"", 0}};
    for (const auto& c : cases) {
        // Lengths include the two CR LF bytes, and unknown or empty ids give 0.
        EXPECT_EQ(ExpectedLength(c.id), c.length) << c.id;
    }

    std::string line = RecordBuilder("SE").Line();
    // HasExpectedLength compares the whole line with the length for the id in its first two bytes.
    // A missing CR LF, one extra byte, a changed id, an unknown id or a line too short to hold an
    // id all fail.
    EXPECT_TRUE(HasExpectedLength(line));
    EXPECT_FALSE(HasExpectedLength(line.substr(0, line.size() - 2))); // without CR LF
    EXPECT_FALSE(HasExpectedLength(line + " "));
    std::string wrongId = line;
    wrongId.replace(0, 2, "RA");
    EXPECT_FALSE(HasExpectedLength(wrongId));
    EXPECT_FALSE(HasExpectedLength("ZZ\r\n"));
    EXPECT_FALSE(HasExpectedLength("S"));
    EXPECT_FALSE(HasExpectedLength(""));
}

TEST(RecordField, ShortLineGivesWhatIsThereAndBadEntryThrows) {
    const FieldLayout& name = LayoutField("SE", "馬名");
    std::string line = RecordBuilder("SE").Set("馬名", "ディープインパクト").Line();
    // The SE horse name starts at byte 41. A 44-byte cut leaves two characters, and a 45-byte cut
    // leaves half of the third, which is dropped rather than returned as a broken byte.
    EXPECT_EQ(FieldText(line.substr(0, 44), name), "ディ");
    EXPECT_EQ(FieldText(line.substr(0, 45), name), "ディ"); // half of "ー" is dropped
    EXPECT_EQ(FieldText(line.substr(0, 46), name), "ディー");
    EXPECT_EQ(FieldText(line.substr(0, 40), name), "");
    EXPECT_EQ(FieldText("", name), "");

    const FieldLayout& horse = LayoutField("SE", "1着馬(相手馬)情報.馬名");
    // Entry numbers run from 1 to the count of 3, so 0 and 4 throw. An unset entry comes back as
    // its 36 blanks, untrimmed.
    EXPECT_THROW(FieldText(line, horse, 0), std::out_of_range);
    EXPECT_THROW(FieldText(line, horse, 4), std::out_of_range);
    EXPECT_EQ(FieldText(line, horse, 3), std::string(36, ' '));
}

} // namespace
} // namespace pw

// Cutting typed column values out of records: every conversion with its
// blanks and the values the data service uses for "not measured".

#include "export/ExportColumns.h"
#include "export/ExportTables.h"
#include "records/layout/RecordBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pw::exportdb {
namespace {

using Raw = std::vector<std::pair<const char*, std::string>>;

// A runner of 中山 1R on 2024-05-25, horse 7.
std::string Runner(const Raw& raw) {
    // Runner sets a fixed data kind 7 runner of race 2024-05-25, track 06, race 01, horse 07, then
    // the caller's fields in order, so an override of a key field replaces its default.
    RecordBuilder b("SE");
    b.SetRaw("データ区分", "7")
        .SetRaw("データ作成年月日", "20240525")
        .SetRaw("開催年", "2024")
        .SetRaw("開催月日", "0525")
        .SetRaw("競馬場コード", "06")
        .SetRaw("開催回", "03")
        .SetRaw("開催日目", "01")
        .SetRaw("レース番号", "01")
        .SetRaw("馬番", "07");
    for (const auto& [field, bytes] : raw) {
        b.SetRaw(field, bytes);
    }
    std::string line = std::move(b).Line();
    // Dropping the last two bytes removes the CR LF that Line appends, leaving the record as a
    // line reader yields it.
    line.resize(line.size() - 2);
    return line;
}

// Cut finds the column by table and name and the unit by the record's two-byte id, then cuts with
// the unit head's race key; a failed lookup is reported but the value is returned as constructed.
SqlValue Cut(std::string_view table, std::string_view column, const std::string& record, int entry = 1) {
    const Column* c = FindColumn(table, column);
    EXPECT_NE(c, nullptr) << table << "." << column;
    const UnitSpec* unit = FindUnit(record.substr(0, 2));
    EXPECT_NE(unit, nullptr);
    SqlValue v;
    if (c && unit) {
        CutValue(*c, RowContext{record, entry, 42, &unit->head->raceKey}, v);
    }
    return v;
}

SqlValue Int(int64_t n) {
    SqlValue v;
    v.SetInteger(n);
    return v;
}
SqlValue Real(double d) {
    SqlValue v;
    v.SetReal(d);
    return v;
}
SqlValue Text(std::string_view s) {
    SqlValue v;
    v.SetText(s);
    return v;
}
const SqlValue kNull;

// Reals go through std::to_string, which keeps six decimals, so cut and expected reals are
// compared only to that precision.
std::string Show(const SqlValue& v) {
    switch (v.type) {
    case SqlValue::Type::Null:
        return "NULL";
    case SqlValue::Type::Integer:
        return "INTEGER " + std::to_string(v.integer);
    case SqlValue::Type::Real:
        return "REAL " + std::to_string(v.real);
    default:
        return "TEXT '" + v.text + "'";
    }
}

struct Case {
    const char* column;
    const char* field;
    std::string bytes;
    SqlValue expected;
};

TEST(ExportColumns, RunnerFieldsAreTypedAndBlanksOrAbnormalValuesAreNull) {
    // Worked values: 負担重量 "575" is 57.5; 走破タイム "1342" is 1:34.2, 94.2 seconds, while "1992" holds
    // 99 seconds; "13456" is 1:34.56, 94.56; prize "00055000" times 100 is 5500000; 2023-02-29 and
    // month 13 are no dates.
    const std::vector<Case> cases = {
        {"finish", "確定着順", "03", Int(3)},
        {"finish", "確定着順", "00", kNull}, // scratched: no finishing position
        {"finish", "確定着順", "  ", kNull},
        {"age", "馬齢", "0a", kNull}, // not digits
        {"body_weight", "馬体重", "480", Int(480)},
        {"body_weight", "馬体重", "999", kNull}, // could not be weighed
        {"body_weight", "馬体重", "000", kNull}, // scratched before weighing
        {"weight_carried", "負担重量", "575", Real(57.5)},
        {"odds", "単勝オッズ", "0123", Real(12.3)},
        {"odds", "単勝オッズ", "----", kNull}, // cancelled
        {"odds", "単勝オッズ", "0000", kNull},
        {"popularity", "単勝人気順", "**", kNull},
        {"time_sec", "走破タイム", "1342", Real(94.2)},
        {"time_sec", "走破タイム", "0000", kNull},
        {"time_sec", "走破タイム", "1992", kNull}, // 99 seconds is no time
        {"last_3f", "後3ハロンタイム", "345", Real(34.5)},
        {"last_3f", "後3ハロンタイム", "999", kNull},
        {"time_diff", "タイム差", "+005", Real(0.5)},
        {"time_diff", "タイム差", "-123", Real(-12.3)},
        {"time_diff", "タイム差", "    ", kNull},
        {"mining_time_sec", "マイニング予想走破タイム", "13456", Real(94.56)},
        {"mining_time_sec", "マイニング予想走破タイム", "99999", kNull},
        {"prize", "獲得本賞金", "00055000", Int(5500000)}, // 100 yen units to yen
        {"jockey_code", "騎手コード", "01234", Text("01234")},
        {"jockey_code", "騎手コード", "00000", kNull},
        {"jockey_code", "騎手コード", "01 34", kNull},
        {"horse_name", "馬名", "", kNull},
        {"created_on", "データ作成年月日", "20240229", Text("2024-02-29")},
        {"created_on", "データ作成年月日", "20230229", kNull},
        {"created_on", "データ作成年月日", "20241301", kNull},
        {"created_on", "データ作成年月日", "00000000", kNull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " <- '" + c.bytes + "'");
        SqlValue v = Cut("runners", c.column, Runner({{c.field, c.bytes}}));
        EXPECT_EQ(Show(v), Show(c.expected));
    }
}

// The sign and digits come from two fields: "-" with "012" gives -12, a blank sign with "000"
// gives 0, and blank digits or "999" give NULL whatever the sign.
TEST(ExportColumns, WeightChangeTakesTheSignBeforeItsDigits) {
    const std::vector<std::pair<std::pair<std::string, std::string>, SqlValue>> cases = {
        {{"+", "004"}, Int(4)}, {{"-", "012"}, Int(-12)}, {{" ", "000"}, Int(0)},
        {{" ", "   "}, kNull},  {{"+", "999"}, kNull},
    };
    for (const auto& [input, expected] : cases) {
        SqlValue v =
            Cut("runners", "weight_change", Runner({{"増減符号", input.first}, {"増減差", input.second}}));
        EXPECT_EQ(Show(v), Show(expected)) << input.first << input.second;
    }
}

TEST(ExportColumns, TextIsUtf8WithoutPadding) {
    // Built without Runner and with only the four race key fields set, the record still yields
    // race_id 2024+0525+06+01 = "202405250601" and the date.
    RecordBuilder b("SE");
    b.SetRaw("開催年", "2024")
        .SetRaw("開催月日", "0525")
        .SetRaw("競馬場コード", "06")
        .SetRaw("レース番号", "01");
    // Full-width spaces pad the name before, between and after its words; only the inner one
    // survives the cut.
    b.Set("馬名", "　サンプル　ホース　　");
    std::string line = std::move(b).Line();
    line.resize(line.size() - 2);
    EXPECT_EQ(Show(Cut("runners", "horse_name", line)), Show(Text("サンプル　ホース")));
    EXPECT_EQ(Show(Cut("runners", "race_id", line)), Show(Text("202405250601")));
    EXPECT_EQ(Show(Cut("runners", "date", line)), Show(Text("2024-05-25")));
}

TEST(ExportColumns, RaceKeyOfLettersAndDigitsOnly) {
    // Letters and digits are kept; any other byte in a key part makes the whole race_id NULL.
    EXPECT_EQ(Show(Cut("runners", "race_id", Runner({{"競馬場コード", "A8"}}))), Show(Text("20240525A801")));
    EXPECT_EQ(Show(Cut("runners", "race_id", Runner({{"競馬場コード", "/."}}))), Show(kNull));
    EXPECT_EQ(Show(Cut("runners", "race_id", Runner({{"レース番号", "1 "}}))), Show(kNull));
}

// The year comes from the race, and an announcement month later than the race month takes the year
// before: race 2025-01-05 with 12281530 gives 2024-12-28 15:30.
TEST(ExportColumns, AnnouncementsTakeTheRaceYearAndTheYearBeforeForALaterMonth) {
    auto snapshot = [](const char* raceMonthDay, const char* announced) {
        RecordBuilder b("O1");
        b.SetRaw("開催年", "2025").SetRaw("開催月日", raceMonthDay).SetRaw("発表月日時分", announced);
        std::string line = std::move(b).Line();
        line.resize(line.size() - 2);
        return line;
    };
    EXPECT_EQ(Show(Cut("odds_snapshots", "announced", snapshot("0105", "01041530"))),
              Show(Text("2025-01-04 15:30")));
    EXPECT_EQ(Show(Cut("odds_snapshots", "announced", snapshot("0105", "12281530"))),
              Show(Text("2024-12-28 15:30")));
    EXPECT_EQ(Show(Cut("odds_snapshots", "announced", snapshot("0105", "1228 530"))), Show(kNull));
}

TEST(ExportColumns, PayoutCombinationsSplitIntoTheirNumbers) {
    RecordBuilder b("HR");
    b.SetRaw("3連単払戻.組番", "120906", 1).SetRaw("枠連払戻.組番", "36", 1);
    std::string line = std::move(b).Line();
    line.resize(line.size() - 2);
    const UnitSpec* hr = FindUnit("HR");
    // cut reads a column from one of the HR unit's child row maps by index, with that map's race
    // key and entry 1, returning "no column" if the name is absent.
    auto cut = [&](size_t child, std::string_view column) {
        const RowMap& map = hr->children[child];
        for (const Column& c : map.columns) {
            if (c.name == column) {
                SqlValue v;
                CutValue(c, RowContext{line, 1, 0, &map.raceKey}, v);
                return Show(v);
            }
        }
        return std::string("no column");
    };
    // "120906" splits into two-digit horse numbers, zero-padded in the text and plain integers in
    // the horse columns; the bracket pair "36" splits into single digits.
    EXPECT_EQ(cut(7, "combination"), Show(Text("12-09-06")));
    EXPECT_EQ(cut(7, "horse_1"), Show(Int(12)));
    EXPECT_EQ(cut(7, "horse_3"), Show(Int(6)));
    EXPECT_EQ(cut(2, "combination"), Show(Text("3-6")));
    EXPECT_EQ(cut(2, "bracket_2"), Show(Int(6)));
    // Only entry 1 was set, so entry 2 of the group counts as empty.
    EXPECT_TRUE(IsEmptyEntry(line, *hr->children[7].group, 2));
    EXPECT_FALSE(IsEmptyEntry(line, *hr->children[7].group, 1));
}

} // namespace
} // namespace pw::exportdb

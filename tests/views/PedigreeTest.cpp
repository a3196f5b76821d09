// The pedigree view: cycle values, the dam-line label, the pair marks and
// the cell texts of one runner's row.

#include "views/JvPED2.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(CycleValue, AgeOfTheAncestorWhenItsDescendantWasConceived) {
    EXPECT_EQ(CycleValue("2015", "2008"), "1.50");
    EXPECT_EQ(CycleValue("2017", "2008"), "0.00");
    EXPECT_EQ(CycleValue("2009", "2008"), "0.00");
    EXPECT_EQ(CycleValue("2010", "2008"), "0.25");
    EXPECT_EQ(CycleValue("2056", "2008"), "1.75"); // a = 47
    EXPECT_EQ(CycleValue("2057", "2008"), "    "); // a = 48
    EXPECT_EQ(CycleValue("2008", "2008"), "    "); // a = -1
    EXPECT_EQ(CycleValue("2015", ""), "    ");     // no breeding-horse record
    EXPECT_EQ(CycleValue("", "2008"), "    ");
}

// Ancestor i is compared with entry (i−1)/2: 3 with 1, 6 with 2, 14 with 6. The runner at 0 gets
// empty text. Position 4, whose year is unset, gets blanks.
TEST(CycleValue, EachAncestorAgainstItsOwnDescendant) {
    Ancestors years;
    years[0] = "2020";
    years[1] = "2010"; // sire of the runner: a = 9
    years[2] = "2014"; // dam: a = 5
    years[3] = "2000"; // sire's sire against the sire: a = 9
    years[6] = "2008"; // dam's dam against the dam: a = 5
    years[14] = "1990";
    const Ancestors v = CycleValues(years);
    EXPECT_EQ(v[0], "");
    EXPECT_EQ(v[1], "0.25");
    EXPECT_EQ(v[2], "1.25");
    EXPECT_EQ(v[3], "0.25");
    EXPECT_EQ(v[4], "    ");
    EXPECT_EQ(v[6], "1.25");
    EXPECT_EQ(v[14], "0.25"); // 2008 - 1990 - 1 = 17, 17 mod 8 = 1
}

// Every position is four spaces except those given.
Ancestors Values(std::initializer_list<std::pair<int, const char*>> set) {
    Ancestors v;
    v.fill("    ");
    for (const auto& [i, value] : set) {
        v[static_cast<size_t>(i)] = value;
    }
    return v;
}

// A label names the ancestor that repeats the dam's value: first the dam's sire or dam, then their
// parents at 12 to 14. With no match there is no label. A blank dam's sire also gives no label,
// even when 6 and 14 match.
TEST(DamLineLabel, TheAncestorRepeatingTheDamsValue) {
    const struct {
        Ancestors values;
        const char* label;
    } cases[] = {
        {Values({{2, "0.75"}, {5, "0.25"}, {6, "0.75"}, {14, "0.75"}}), "<母母母>"},
        {Values({{2, "0.75"}, {5, "0.25"}, {6, "0.75"}, {13, "0.75"}}), "<母母父>"},
        {Values({{2, "0.75"}, {5, "0.25"}, {6, "0.75"}}), "<母母>"},
        {Values({{2, "0.50"}, {5, "0.50"}, {6, "1.00"}, {12, "0.50"}}), "<母父母>"},
        {Values({{2, "0.50"}, {5, "0.50"}, {6, "1.00"}}), "<母父>"},
        {Values({{2, "0.50"}, {5, "0.25"}, {6, "1.00"}}), ""},
        {Values({{2, "0.75"}, {6, "0.75"}, {14, "0.75"}}), ""}, // dam's sire unknown
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DamLineLabel(c.values), c.label) << c.label;
    }
}

// In each sire and dam pair the larger value gets + and the smaller gets -. For equal values the
// first gets - and the second gets +. A pair with a blank value gets no marks.
TEST(PairMarks, LargerValuePlusEqualValuesSecondPlusBlankNone) {
    const Ancestors m = PairMarks(Values({{1, "1.25"}, {2, "0.50"}, {3, "0.75"}, {4, "0.75"}, {5, "1.00"}}));
    EXPECT_EQ(m[1], "+");
    EXPECT_EQ(m[2], "-");
    EXPECT_EQ(m[3], "-");
    EXPECT_EQ(m[4], "+");
    EXPECT_EQ(m[5], "");
    EXPECT_EQ(m[6], "");
}

// Columns 7 to 9 each hold six ancestors, with each parent placed between its own parents. Column
// 7 holds 3, 1, 4, 5, 2 and 6, and marks follow the values of 1 and 2. The popularity is shown in
// full-width digits within brackets.
TEST(PedigreeCells, OneRunnersRow) {
    PedigreeEntry p;
    HorseEntry& e = p.entry;
    e.umaKigo = "(父)";
    e.bamei = "テストホース";
    e.banusi = "馬主甲";
    e.breeder = "生産牧場";
    e.sanchi = "浦河町";
    e.odds = "  4.5";
    e.ninki = "2";
    e.styleCounts = " 5- 0- 0- 0";
    e.minarai = "  ";
    e.futanW = "５７";
    e.kisi = "騎手甲  ";
    e.sex = "牡";
    e.age = "4";
    e.keiro = "栗毛";
    e.earnedPrize = "1,500万";
    e.chok = "調教甲";
    e.syozoku = "美浦";
    e.birthDay = "2020/04/15";
    e.luckyNumber = "5";
    e.kyakusituText = "逃げ";
    e.mainPrize = "万"; // no prize: the cell stays empty
    e.statsText = "全 ...";
    for (int i = 1; i <= 14; ++i) {
        e.pedigree[static_cast<size_t>(i)] = "P" + std::to_string(i);
        p.values[static_cast<size_t>(i)] = "0." + std::to_string(10 + i);
    }
    e.pedigree[1] = "チチウマ";
    e.pedigree[2] = "ハハウマ";
    p.marks[1] = "+";
    p.marks[2] = "-";
    p.damLine = "<母母>";
    p.prizePerStart = "300.0万";

    const auto cells = PedigreeCells(p, "3");
    EXPECT_EQ(cells[2], "   (父)              <母母>\r\n"
                        "    チチウマ\r\n"
                        "テストホース\r\n"
                        "    ハハウマ\r\n"
                        "    馬主甲\r\n"
                        "    生産牧場   浦河町");
    EXPECT_EQ(cells[3], "   4.5 (２)\r\n 5- 0- 0- 0\r\n300.0万");
    EXPECT_EQ(cells[4], "  ５７  \n騎手甲\n牡４\n栗毛\n1,500万");
    EXPECT_EQ(cells[5], "調教甲\n美浦\n20,04,15\n-5- 逃げ\n");
    EXPECT_EQ(cells[6], "全 ...");
    EXPECT_EQ(cells[7], "   P3 0.13\r\n チチウマ 0.11+\r\n   P4 0.14\r\n"
                        "   P5 0.15\r\n ハハウマ 0.12-\r\n   P6 0.16");
    EXPECT_EQ(cells[8], "   P7 0.17\r\n P3 0.13\r\n   P8 0.18\r\n"
                        "   P9 0.19\r\n P4 0.14\r\n   P10 0.20");
    EXPECT_EQ(cells[9], "   P11 0.21\r\n P5 0.15\r\n   P12 0.22\r\n"
                        "   P13 0.23\r\n P6 0.16\r\n   P14 0.24");
}

} // namespace
} // namespace pw

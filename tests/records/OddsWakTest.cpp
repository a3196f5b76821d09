/*
 * Exercises vWak on O1 odds records in a temporary folder: WakFixture writes one record built by
 * WinRecord and opens it by key, then each test reads odds, popularity texts, the horse-to-bracket
 * mapping, colours, quinella availability, rankings or the property list. WakNinki and SrtTanUma
 * hold values only after Odds_Ninki or Odds_Ninki_Sort has run, so the ranking tests call those
 * first. An instance with no file must give blanks and empty rankings without throwing.
 */
#include "OddsTestRecords.h"
#include "records/vWak.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

using test::OddsRecordHeader;
using test::TempDir;
using test::WriteBytes;

// Opens one O1 record through a file of a temporary race data folder.
struct WakFixture {
    TempDir dir;
    // Members initialise in declaration order, so dir exists before wak is built from its folder
    // text; swapping these two lines would hand vWak a TempDir that is not yet constructed.
    vWak wak{dir.str()};

    explicit WakFixture(const RecordBuilder& b) {
        WriteBytes(dir.path() / "ZO202406010511.txt", b.Line());
        wak.Jv_Open_AUTO("ZO202406010511");
    }
};

// Win odds h * 10 + 5 tenths for every runner, place odds 1.1 to 2.2,
// popularity h, bracket pair x-y odds (x * 10 + y) * 10.
RecordBuilder WinRecord(int runners, int year = 2024) {
    RecordBuilder b = OddsRecordHeader("O1", runners, "06011030", year);
    for (int h = 1; h <= runners; ++h) {
        // Odds are stored in tenths: horse 1 stores 15, which Tan(1) reads back as "  1.5", and
        // horse 16 stores 165, read as " 16.5".
        b.SetNum("単勝オッズ.馬番", h, h)
            .SetNum("単勝オッズ.オッズ", h * 10 + 5, h)
            .SetNum("単勝オッズ.人気順", h, h);
        b.SetNum("複勝オッズ.馬番", h, h)
            .SetNum("複勝オッズ.最低オッズ", 11, h)
            .SetNum("複勝オッズ.最高オッズ", 22, h)
            .SetNum("複勝オッズ.人気順", h, h);
    }
    for (int x = 1; x <= 8; ++x) {
        for (int y = x; y <= 8; ++y) {
            // Each unordered pair with x <= y gets its own entry, 36 in all for brackets 1 to 8;
            // pair 1-8 stores (1 * 10 + 8) * 10 = 180, read as "  18.0".
            int p = BracketPairPosition(x, y);
            b.Set("枠連オッズ.組番", std::to_string(x) + std::to_string(y), p)
                .SetNum("枠連オッズ.オッズ", (x * 10 + y) * 10, p)
                .SetNum("枠連オッズ.人気順", p, p);
        }
    }
    return b;
}

TEST(vWak, ReadsWinPlaceAndBracketOdds) {
    WakFixture f(WinRecord(16));
    ASSERT_TRUE(f.wak.File());
    EXPECT_EQ(f.wak.RunnerCount(), 16);
    EXPECT_EQ(f.wak.Tosu(), "16");
    EXPECT_EQ(f.wak.OddsTime(), "10:30");
    EXPECT_EQ(f.wak.OddsDate(), "06/01");
    EXPECT_EQ(f.wak.GetOdds(), "1030");
    EXPECT_EQ(f.wak.GetOddsDate(), "202406011030");
    EXPECT_EQ(f.wak.Tan(1), "  1.5");
    EXPECT_EQ(f.wak.Tan(16), " 16.5");
    // With 16 runners, entries 17 to 28 exist but are five-space blanks, while 0 and 29 fall
    // outside the entries and give empty text.
    EXPECT_EQ(f.wak.Tan(17), "     ");
    EXPECT_EQ(f.wak.Tan(0), "");
    EXPECT_EQ(f.wak.Tan(29), "");
    EXPECT_EQ(f.wak.FukL(3), "  1.1");
    EXPECT_EQ(f.wak.FukH(3), "  2.2");
    EXPECT_EQ(f.wak.Odds(1, 1), "  11.0");
    EXPECT_EQ(f.wak.Odds(8, 1), "  18.0");
    EXPECT_EQ(f.wak.Odds(8, 8), "  88.0");
    EXPECT_EQ(f.wak.Odds(9, 1), "");
    EXPECT_EQ(f.wak.Wak(2, 7), "2-7");
    EXPECT_EQ(f.wak.Wak(1, 9), "");
}

TEST(vWak, PopularityGettersByStoredField) {
    // In horse 4's popularity fields, "00" and blank give empty text, "--" and "**" make TanNinki
    // "0" and the others the runner count 12, and "05" keeps its leading zero only in NinkiTan;
    // FukNinki returns the stored text as it is.
    struct Case {
        const char* field;
        const char* tanNinki;
        const char* ninkiTan;
        const char* ninki_Tan;
    } cases[] = {
        {"00", "", "", ""},     {"--", "0", "12", "12"},  {"**", "0", "12", "12"},
        {"05", "5", "05", "5"}, {"11", "11", "11", "11"}, {"  ", "", "", ""},
    };
    for (const Case& c : cases) {
        RecordBuilder b = WinRecord(12);
        b.SetRaw("単勝オッズ.人気順", c.field, 4).SetRaw("複勝オッズ.人気順", c.field, 4);
        WakFixture f(b);
        EXPECT_EQ(f.wak.TanNinki(4), c.tanNinki) << c.field;
        EXPECT_EQ(f.wak.NinkiTan(4), c.ninkiTan) << c.field;
        EXPECT_EQ(f.wak.Ninki_Tan(4), c.ninki_Tan) << c.field;
        EXPECT_EQ(f.wak.NinkiFuk(4), c.ninkiTan) << c.field;
        EXPECT_EQ(f.wak.FukNinki(4), c.field) << c.field;
    }
}

TEST(vWak, BracketOfHorseByRunnerCount) {
    // Up to 8 runners, and with 0, a horse's bracket is its number; 9 runners put horses 8 and 9
    // in bracket 8, 10 runners put 7-8 in bracket 7 and 9-10 in bracket 8, 18 runners put three
    // horses in each of brackets 7 and 8, and horse 0 or one past the count gives 0.
    struct Case {
        int runners;
        int horse;
        int bracket;
    } cases[] = {
        {5, 1, 1},   {5, 5, 5},   {8, 8, 8},   {0, 3, 3},   {9, 7, 7},   {9, 8, 8},  {9, 9, 8},   {10, 6, 6},
        {10, 7, 7},  {10, 8, 7},  {10, 9, 8},  {10, 10, 8}, {16, 1, 1},  {16, 2, 1}, {16, 16, 8}, {18, 12, 6},
        {18, 13, 7}, {18, 15, 7}, {18, 16, 8}, {18, 18, 8}, {18, 19, 0}, {18, 0, 0}, {5, 9, 0},
    };
    for (const Case& c : cases) {
        WakFixture f(WinRecord(c.runners));
        EXPECT_EQ(f.wak.Wakjun(c.horse), c.bracket) << c.runners << " runners, horse " << c.horse;
    }
}

TEST(vWak, BracketColoursDifferInBracketEight) {
    WakFixture f(WinRecord(18));
    EXPECT_EQ(f.wak.WakColor(1), Colours::White);
    EXPECT_EQ(f.wak.WakColor(3), Colour::FromRgb(0x40, 0x40, 0x40)); // bracket 2
    // Horse 18 of 18 is in bracket 8, yet its background matches the one given for no bracket
    // below, while WkRenColor(8) gives a different colour.
    EXPECT_EQ(f.wak.WakColor(18), Colour::FromRgb(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(f.wak.WkRenColor(8), Colour::FromRgb(0xFF, 0x80, 0xFF));
    EXPECT_EQ(f.wak.WkRenColor(7), Colour::FromRgb(0xFF, 0x80, 0x00));
    EXPECT_EQ(f.wak.WkRenColor(0), Colour::FromRgb(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(f.wak.WakColor(19), Colour::FromRgb(0xFF, 0xC0, 0xC0)); // no bracket
    for (int x = 1; x <= 8; ++x) {
        Colour text = x >= 2 && x <= 4 ? Colours::White : Colours::Black;
        EXPECT_EQ(f.wak.WkRenfont(x), text) << x;
    }
    // Wkcfont takes a horse number, not a bracket: horse 5 of 18 sits in bracket 3, whose text is
    // white.
    EXPECT_EQ(f.wak.Wkcfont(5), Colours::White); // bracket 3 with 18 runners
    EXPECT_EQ(f.wak.Wkcfont(18), Colours::Black);
}

TEST(vWak, QuinellaOddsExistFrom2005OrWithNineRunnersUnlessEightOrNineIsCancelled) {
    struct Case {
        // The rows show quinella odds for any runner count from the first row's year on; earlier
        // years need nine or more runners, and with exactly nine a cancelled horse 8 or 9 removes
        // them, while cancelling horse 7, or horse 9 of ten, does not.
        int year;
        int runners;
        int cancelled; // horse with "----" win odds, 0 for none
        bool umaOdds;
    } cases[] = {
        {2005, 5, 0, true},  {2024, 2, 0, true},  {2004, 8, 0, false}, {2004, 9, 0, true},
        {2004, 9, 9, false}, {2004, 9, 8, false}, {2004, 9, 7, true},  {2004, 10, 9, true},
    };
    for (const Case& c : cases) {
        RecordBuilder b = WinRecord(c.runners, c.year);
        if (c.cancelled) {
            b.SetRaw("単勝オッズ.オッズ", "----", c.cancelled);
        }
        WakFixture f(b);
        EXPECT_EQ(f.wak.UmaOdds(), c.umaOdds) << c.year << " " << c.runners << " " << c.cancelled;
    }
    EXPECT_FALSE(vWak().UmaOdds());
}

TEST(vWak, BracketRankingBySummedOddsWithMissingPairsLast) {
    RecordBuilder b = WinRecord(16);
    // Bracket 8's pairs are cancelled (999.9 each); bracket 1's are the
    // cheapest; bracket 3 and 4 tie with the same sums.
    for (int x = 1; x <= 8; ++x) {
        for (int y = x; y <= 8; ++y) {
            int p = BracketPairPosition(x, y);
            long long v = 500;
            // Pair 1-2 passes both checks and ends at 30 because the bracket 2 check runs second;
            // the raw dashes further down then overwrite every pair that includes bracket 8.
            if (x == 1 || y == 1) {
                v = 20;
            }
            if (x == 2 || y == 2) {
                v = 30;
            }
            b.SetNum("枠連オッズ.オッズ", v, p);
            if (x == 8 || y == 8) {
                b.SetRaw("枠連オッズ.オッズ", "-----", p);
            }
        }
    }
    WakFixture f(b);
    EXPECT_EQ(f.wak.WakNinki(1), "");
    f.wak.Odds_Ninki();
    // Bracket 1's priced pairs sum to 20 * 6 + 30 = 150 and bracket 2's to 30 * 7 = 210; brackets
    // 3 to 7 share one sum and keep bracket order, and bracket 8, with no priced pair, ranks last.
    EXPECT_EQ(f.wak.WakNinki(1), "1");
    EXPECT_EQ(f.wak.WakNinki(2), "2");
    EXPECT_EQ(f.wak.WakNinki(3), "3");
    EXPECT_EQ(f.wak.WakNinki(4), "4");
    EXPECT_EQ(f.wak.WakNinki(8), "8");
    EXPECT_EQ(f.wak.WakNinki(9), "");
}

TEST(vWak, WinOddsOrderPutsHorsesWithoutOddsLast) {
    RecordBuilder b = WinRecord(6);
    long long odds[] = {0, 50, 20, 0, 20, 99, 10}; // horse 3 is cancelled, 2 and 4 tie
    for (int h = 1; h <= 6; ++h) {
        b.SetNum("単勝オッズ.オッズ", odds[h], h);
    }
    b.SetRaw("単勝オッズ.オッズ", "----", 3);
    WakFixture f(b);
    // Sorting by ascending odds gives horse 6 (10), then 2 and 4 (20 each, in horse order), then 1
    // (50) and 5 (99), with the cancelled horse 3 last; rank 7 is past the runner count and gives
    // 0.
    f.wak.Odds_Ninki_Sort();
    int expected[] = {6, 2, 4, 1, 5, 3};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(f.wak.SrtTanUma(k), expected[k - 1]) << k;
    }
    EXPECT_EQ(f.wak.SrtTanUma(7), 0);
}

TEST(vWak, ClosedInstanceGivesBlanksAndEmptyRankings) {
    TempDir dir;
    vWak wak(dir.str());
    wak.Jv_Open_AUTO("ZO202406010511");
    EXPECT_FALSE(wak.File());
    // Blanks keep their widths, five characters for win odds and six for pair odds, while the text
    // getters give empty strings.
    EXPECT_EQ(wak.Tan(1), "     ");
    EXPECT_EQ(wak.Odds(1, 2), "      ");
    EXPECT_EQ(wak.TanNinki(1), "");
    EXPECT_EQ(wak.OddsTime(), "");
    EXPECT_EQ(wak.Tosu(), "");
    wak.Odds_Ninki();
    wak.Odds_Ninki_Sort();
    EXPECT_EQ(wak.WakNinki(1), "");
    EXPECT_EQ(wak.SrtTanUma(1), 0);
}

TEST(vWak, PropertiesListEveryHorseAndBracket) {
    WakFixture f(WinRecord(10));
    f.wak.Odds_Ninki_Sort();
    // Each property name includes its argument. An open file reads "-1", Wakjun entries stop at
    // the runner count, colours are written as "#RRGGBB" text, and horse 1 ranks first because its
    // win odds, 15, are the lowest.
    PropertyList list = f.wak.Properties();
    auto find = [&](const std::string& name) {
        for (const auto& [n, v] : list) {
            if (n == name) {
                return v;
            }
        }
        return std::string("(none)");
    };
    EXPECT_EQ(list.front().first, "File");
    EXPECT_EQ(find("File"), "-1");
    EXPECT_EQ(find("Tan(28)"), "     ");
    EXPECT_EQ(find("Odds(1,8)"), "  18.0");
    EXPECT_EQ(find("Wakjun(10)"), "8");
    EXPECT_EQ(find("Wakjun(11)"), "(none)");
    EXPECT_EQ(find("WkRenColor(8)"), "#FF80FF");
    EXPECT_EQ(find("UmaOdds"), "-1");
    EXPECT_EQ(find("SrtTanUma(1)"), "1");
}

} // namespace
} // namespace pw

/*
 * Tests KaimeYomi, which expands free-form bet notes into single tickets (ParsedBet), and the file
 * functions that use it: ReadBetFile, BetFileLine and SaveBetList. Brief flattens each ParsedBet
 * to track, race, type, numbers and amount, so table cases compare a whole reading at once. The
 * reader records each line it rejects in Refused() with the line number, the reason, the value and
 * the highest allowed number. Tests check that a refused line yields nothing while the lines
 * around it are still read. The file tests write CP932 input with ToSjis and read it into a
 * ListView set up by SetupBetList, with a StatusBar for totals.
 */
#include "betting/KaimeYomi.h"
#include "BettingFixtures.h"
#include "betting/BetFiles.h"
#include "betting/BetList.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pw {

// Lets gtest print a RefusedBetLine readably when a comparison of Refused() fails.
void PrintTo(const RefusedBetLine& r, std::ostream* os) {
    *os << "line " << r.line << (r.why == RefusedBetLine::Why::Amount ? " amount " : " number ") << r.value
        << " (1-" << r.highest << ")";
}

namespace {

// "type a-b-c @race amount" of each bet, compact for the tables.
std::vector<std::string> Brief(const std::vector<ParsedBet>& bets) {
    std::vector<std::string> out;
    for (const ParsedBet& b : bets) {
        std::string nums = b.first;
        // Empty second and third numbers are left out, so a 単勝 reads "7" and a 馬連 "1-2".
        for (const std::string* n : {&b.second, &b.third}) {
            if (!n->empty()) {
                nums += "-" + *n;
            }
        }
        out.push_back(b.track + b.race + "R " + b.type + " " + nums + " " + b.amount);
    }
    return out;
}

std::vector<std::string> ReadBrief(const std::string& text, char separator = ' ') {
    // Each call uses a fresh reader, so no track, race or type carries over from an earlier case.
    return Brief(KaimeYomi().Read(text, separator));
}

TEST(KaimeYomi, NotesExpandIntoSingleTickets) {
    struct Case {
        const char* text;
        char separator;
        std::vector<std::string> bets;
    };
    // 1-2-3-4 under U gives C(4,2) = 6 pairs. 3=7 under UT gives both orders. 1-2,5,6 under ST
    // keeps 1 then 2 and tries 5 and 6 third. With ',' as separator, 1250 is cut to 1200. An
    // amount of 50 gives nothing. 3-1,9,5 under SF pairs 3 and 1 with each of 9 and 5. 1=2=3 under
    // ST gives all 3! = 6 orders. With NO, the number is a popularity rank up to the type's count:
    // 153 = C(18,2) for 馬連 is accepted, and 154 is not.
    const Case cases[] = {
        {"TK 11R U 1-2-3-4 500",
         ' ',
         {"東京11R 馬連 1-2 500", "東京11R 馬連 1-3 500", "東京11R 馬連 1-4 500", "東京11R 馬連 2-3 500",
          "東京11R 馬連 2-4 500", "東京11R 馬連 3-4 500"}},
        {"NK 9R UT 3=7 1000", ' ', {"中山9R 馬単 3-7 1000", "中山9R 馬単 7-3 1000"}},
        {"HN 11R ST 1-2,5,6 100", ' ', {"阪神11R ３連単 1-2-5 100", "阪神11R ３連単 1-2-6 100"}},
        {"TK,11R,U,1-2,1250", ',', {"東京11R 馬連 1-2 1200"}},
        {"TK 11R U 1-2 50", ' ', {}},
        // Formation and box forms of every kind.
        {"KT 1R SF 3-1,9,5 200", ' ', {"京都1R ３連複 1-3-9 200", "京都1R ３連複 1-3-5 200"}},
        {"KT 1R SF 3-1-9-5 100",
         ' ',
         {"京都1R ３連複 1-3-9 100", "京都1R ３連複 1-3-5 100", "京都1R ３連複 3-5-9 100",
          "京都1R ３連複 1-5-9 100"}},
        {"KT 1R ST 1=2,3 100",
         ' ',
         {"京都1R ３連単 1-2-3 100", "京都1R ３連単 2-1-3 100", "京都1R ３連単 3-1-2 100",
          "京都1R ３連単 3-2-1 100"}},
        {"KT 1R ST 1=2=3 100",
         ' ',
         {"京都1R ３連単 1-2-3 100", "京都1R ３連単 1-3-2 100", "京都1R ３連単 2-1-3 100",
          "京都1R ３連単 2-3-1 100", "京都1R ３連単 3-1-2 100", "京都1R ３連単 3-2-1 100"}},
        {"KT 1R UT 4=5,6 100",
         ' ',
         {"京都1R 馬単 4-5 100", "京都1R 馬単 5-4 100", "京都1R 馬単 4-6 100", "京都1R 馬単 6-4 100"}},
        {"KT 1R W 3-3 100", ' ', {"京都1R 枠連 3-3 100"}},
        {"KT 1R F 1-5-7 100", ' ', {"京都1R 複勝 1 100", "京都1R 複勝 5 100", "京都1R 複勝 7 100"}},
        {"KT 1R T 7 300", ' ', {"京都1R 単勝 7 300"}},
        // Full-width, lower case, synonyms in kana and kanji.
        {"ｔｋ　１１Ｒ　ワイド　２－９　３００", ' ', {"東京11R ワイド 2-9 300"}},
        {"東 5R 三連複 1-2-3 100", ' ', {"東京5R ３連複 1-2-3 100"}},
        // Popularity ranks: the numbers token is a rank up to the type's count.
        {"TK 11R NO U 153 200", ' ', {"東京11R 馬連 153 200"}},
        {"TK 11R NO U 154 200", ' ', {}},
        // Nothing for "A", for "=" with "-", for a missing part.
        {"TK 11R U 1-A 100", ' ', {}},
        {"TK 11R UT 1=2-3 100", ' ', {}},
        {"TK U 1-2 100", ' ', {}},
        {"11R U 1-2 100", ' ', {}},
        {"TK 11R 1-2 100", ' ', {}},
        {"TK 11R U -12 100", ' ', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadBrief(c.text, c.separator), c.bets);
    }
}

TEST(KaimeYomi, StateCarriesAcrossTokensAndLines) {
    // Track, race and type carry to the next lines; numbers, odds and
    // amount do not; a new track clears race and type.
    const std::string text = "2024年 5月 26日\r\n"
                             "TK 11R U\r\n"
                             "1-2 12.5 500\r\n"
                             "3-4\r\n"
                             "UT 5-6 10:40 300\r\n"
                             "NK 7-8 100\r\n"
                             "10R T 3 200\r\n";
    // The date line sets the day, and "TK 11R U" sets state without making a bet. "3-4" has no
    // amount and gives nothing. "UT" changes only the type. "NK" changes the track and clears race
    // and type, so "7-8 100" gives nothing until "10R T 3 200" names both again.
    std::vector<ParsedBet> bets = KaimeYomi().Read(text, ' ');
    ASSERT_EQ(Brief(bets), (std::vector<std::string>{"東京11R 馬連 1-2 500", "東京11R 馬単 5-6 300",
                                                     "中山10R 単勝 3 200"}));
    // The weekday is derived from the date line: 日 for 2024-05-26.
    EXPECT_EQ(bets[0].weekday, "日");
    EXPECT_EQ(bets[0].odds, "12.5");
    EXPECT_EQ(bets[1].odds, "");
    EXPECT_EQ(bets[1].time, "10:40");
    EXPECT_EQ(bets[2].time, ""); // the line names a race: time cleared
}

TEST(KaimeYomi, ModeAndAutomaticTimeLastUntilALineNamesARace) {
    // FL sets the mode shown as 複勝L別, and AUTO sets the time 自動. Both carry to "1-2 100" but are
    // cleared by the third line, which names race 12.
    std::vector<ParsedBet> bets = KaimeYomi().Read("TK 11R UT FL AUTO\n1-2 100\nTK 12R UT 3-4 100\n", ' ');
    ASSERT_EQ(bets.size(), 2u);
    EXPECT_EQ(bets[0].mode, "複勝L別");
    EXPECT_EQ(bets[0].time, "自動");
    EXPECT_EQ(bets[1].mode, "");
    EXPECT_EQ(bets[1].time, "");
}

TEST(KaimeYomi, CrLfAndCrLineEndsReadAlike) {
    const std::string lines[] = {"2024年 5月 26日",  "TK 11R U",     "1-2 12.5 500", "",
                                 "NK 9R UT 3=7 100", "KT 1R T 7 300"};
    std::vector<std::string> expected;
    // Each line-end style must give the same four tickets, and the empty line gives none.
    for (const char* end : {"\n", "\r\n", "\r"}) {
        std::string text;
        for (const std::string& l : lines) {
            text += l + end;
        }
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        KaimeYomi reader;
        const std::vector<std::string> bets = Brief(reader.Read(text, ' '));
        EXPECT_EQ(bets, (std::vector<std::string>{"東京11R 馬連 1-2 500", "中山9R 馬単 3-7 100",
                                                  "中山9R 馬単 7-3 100", "京都1R 単勝 7 300"}));
        // Without an end after the last line, too.
        EXPECT_EQ(Brief(reader.Read(text.substr(0, text.size() - std::strlen(end)), ' ')), bets);
    }
    // Mixed ends count one line each, so refused lines are named right.
    KaimeYomi reader;
    EXPECT_EQ(Brief(reader.Read("TK 11R U 1-2 100\r\rTK 11R U 3-4 100\r\n\nTK 11R U 5-19 100\n", ' ')),
              (std::vector<std::string>{"東京11R 馬連 1-2 100", "東京11R 馬連 3-4 100"}));
    ASSERT_EQ(reader.Refused().size(), 1u);
    EXPECT_EQ(reader.Refused()[0].line, 5);
}

// A line naming a number its bet type cannot have (a horse outside 1..18,
// a bracket outside 1..8) or an amount the file cannot hold gives no bets;
// the reader names it and reads on.
TEST(KaimeYomi, LinesWithNumbersOutOfRangeAreRefusedAndNamed) {
    using Why = RefusedBetLine::Why;
    struct Case {
        const char* line;
        std::vector<std::string> bets;
        std::vector<RefusedBetLine> refused; // the line is line 2
    };
    const Case cases[] = {
        {"TK 11R U 3-19 100", {}, {{2, Why::Number, "19", 18}}},
        {"TK 11R U 1-2-3-100 100", {}, {{2, Why::Number, "100", 18}}},
        {"TK 11R ST 1-2,5,19 100", {}, {{2, Why::Number, "19", 18}}},
        {"TK 11R SF 19-1-2 100", {}, {{2, Why::Number, "19", 18}}},
        {"TK 11R UT 20=3 100", {}, {{2, Why::Number, "20", 18}}},
        {"TK 11R F 1-5-20 100", {}, {{2, Why::Number, "20", 18}}},
        {"TK 11R W 3-9 100", {}, {{2, Why::Number, "9", 8}}},
        {"TK 11R U 99999999999999999999-3 100", {}, {{2, Why::Number, "99999999999999999999", 18}}},
        {"TK 11R U 3-4 123456789", {}, {{2, Why::Amount, "123456700", 0}}},
        // In range: read as before.
        {"TK 11R W 8-8 100", {"東京11R 枠連 8-8 100"}, {}},
        {"TK 11R U 18-1 99999999", {"東京11R 馬連 18-1 99999900"}, {}},
        {"TK 11R U 0-3-4 100", {"東京11R 馬連 3-4 100"}, {}},  // a 0 is no number
        {"TK 11R NO U 153 200", {"東京11R 馬連 153 200"}, {}}, // a popularity rank, not a horse
        {"TK 11R T 19 100", {}, {{2, Why::Number, "19", 18}}},
        {"TK 11R F 7 19 100", {"東京11R 複勝 7 100"}, {}}, // a horse is named: 19 is a stray token
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        KaimeYomi reader;
        const std::vector<std::string> bets =
            Brief(reader.Read("TK 11R U 1-2 100\n" + std::string(c.line) + "\nTK 11R U 5-6 100\n", ' '));
        std::vector<std::string> expected = {"東京11R 馬連 1-2 100"};
        expected.insert(expected.end(), c.bets.begin(), c.bets.end());
        expected.push_back("東京11R 馬連 5-6 100"); // the next line is still read
        EXPECT_EQ(bets, expected);
        EXPECT_EQ(reader.Refused(), c.refused);
    }
}

// A box of hundreds of numbers asks for millions of tickets; the reader
// stops at the 2,700 the list can hold (bench/BetFileBench.cpp times it).
TEST(KaimeYomi, ABoxOfEightHundredNumbersStopsAtTheLimit) {
    std::string cycle, multi, upTo800;
    // cycle repeats 1 to 18, so every number is in range while the box asks for far more than
    // kMaxBets tickets. multi is the same with '='. upTo800 contains numbers above 18.
    for (int i = 0; i < 800; ++i) {
        cycle += (i ? "-" : "") + std::to_string(i % 18 + 1);
        multi += (i ? "=" : "") + std::to_string(i % 18 + 1);
        upTo800 += (i ? "-" : "") + std::to_string(i + 1);
    }
    {
        KaimeYomi reader;
        const std::vector<std::string> bets = Brief(reader.Read("TK 11R SF " + cycle + " 100\n", ' '));
        // The expansion stops at exactly kMaxBets tickets, starting from 1-2-3.
        ASSERT_EQ(bets.size(), kMaxBets);
        EXPECT_EQ(bets.front(), "東京11R ３連複 1-2-3 100");
        EXPECT_EQ(bets.back(), "東京11R ３連複 1-5-8 100");
    }
    {
        KaimeYomi reader;
        const std::vector<std::string> bets = Brief(reader.Read("TK 11R ST " + multi + " 100\n", ' '));
        ASSERT_EQ(bets.size(), kMaxBets);
        // With 1 first and 2 second, the other 798 positions give the third number at indexes 0 to
        // 797. The last is the 800th number, 799 % 18 + 1 = 8. The second then moves to 3, and the
        // third starts again at 2.
        EXPECT_EQ(bets[797], "東京11R ３連単 1-2-8 100");
        EXPECT_EQ(bets[798], "東京11R ３連単 1-3-2 100");
        EXPECT_EQ(bets.back(), "東京11R ３連単 1-5-2 100");
    }
    {
        // The numbers 1 to 800: refused as a whole, the next line read.
        KaimeYomi reader;
        const std::vector<std::string> bets =
            Brief(reader.Read("TK 11R SF " + upTo800 + " 100\nTK 11R U 1-2 100\n", ' '));
        // A number above 18 rejects the whole line. The record names the first such number, 19,
        // and the next line is read as usual.
        EXPECT_EQ(bets, std::vector<std::string>{"東京11R 馬連 1-2 100"});
        EXPECT_EQ(reader.Refused(),
                  (std::vector<RefusedBetLine>{{1, RefusedBetLine::Why::Number, "19", 18}}));
    }
}

class BetFileRead : public ::testing::Test {
protected:
    // Writes UTF-8 text as CP932 into the temporary directory and returns the full path.
    std::string Write(const std::string& name, const std::string& utf8) {
        test::WriteBytes(dir.path() / name, ToSjis(utf8));
        return dir.str() + name;
    }
    void SetUp() override { SetupBetList(list); }
    test::TempDir dir;
    test::RecordedMessages messages;
    ListView list;
    StatusBar status{5};
};

TEST_F(BetFileRead, TheSavedQuinellaLineReadsBack) {
    BetKaime(list, messages, "1").Add("東京(日)", "11", "馬連", "12", "5", "", "12.3");
    const std::string line = BetFileLine(list, 0);
    // The saved line is fixed-width: track, race with R, the padded type, numbers zero-padded to
    // two digits and joined by '-', the odds, and the amount. Reading it back drops the (日) from
    // the track and the leading zeros from the numbers.
    EXPECT_EQ(line, "東京 11R  馬連                    05-12       12.3     100");
    ListView read;
    SetupBetList(read);
    ReadBetFile(read, status, Write("x.bet", line + "\r\n"), false);
    ASSERT_EQ(read.Count(), 1u);
    std::vector<std::string> row;
    for (int c = 0; c < BetColumn::Count; ++c) {
        row.push_back(read.Text(0, c));
    }
    EXPECT_EQ(row,
              (std::vector<std::string>{"東京", "11", "馬連", "5", "12", "", "12.3", "100", "", "", ""}));
}

TEST_F(BetFileRead, ASavedFileReadsBackToTheSameRows) {
    const std::string notes = "2024年 5月 26日\n"
                              "TK 11R U 1-2-3 500 12.5\n"
                              "TK 11R W 3-5 200\n"
                              "NK 9R UT 3=7 1000 10:30\n"
                              "HN 11R ST 1-2,5,6 100 AUTO\n"
                              "HN 12R TO SF 4-9-12 300\n"
                              "HN 12R NO WA 7 400\n"
                              "KT 1R F 5 100\n";
    ReadBetFile(list, status, Write("notes.csv", notes), false); // "," file: one token per line
    EXPECT_TRUE(list.Empty());
    ReadBetFile(list, status, Write("notes.bet", notes), false);
    // U 1-2-3 gives 3, W gives 1, UT 3=7 gives 2, ST gives 2, TO SF gives 1, NO WA 7 gives 1 and F
    // gives 1, for 11 rows in all.
    ASSERT_EQ(list.Count(), 11u);
    test::TempDir bet;
    const std::string saved = SaveBetList(list, bet.str(), "20240526");
    EXPECT_EQ(saved, bet.str() + "24052601.bet");
    ListView back;
    SetupBetList(back);
    ReadBetFile(back, status, saved, false);
    ASSERT_EQ(back.Count(), list.Count());
    for (size_t i = 0; i < list.Count(); ++i) {
        for (int c = 0; c < BetColumn::Count; ++c) {
            std::string expected = list.Text(i, c);
            if (c == BetColumn::Place) {
                expected = expected.substr(0, expected.find('(')); // the file carries no date
            }
            EXPECT_EQ(back.Text(i, c), expected) << "row " << i << " column " << c;
        }
    }
    // After a read, status field 5 holds the same totals line as BetTotals and field 1 holds 開催.
    EXPECT_EQ(status.Text(5), BetTotals(list));
    EXPECT_EQ(status.Text(1), "開催");
}

TEST_F(BetFileRead, AppendingStopsAt2700Rows) {
    BetKaime kaime(list, messages, "1");
    for (int i = 0; i < 2650; ++i) {
        kaime.Add("東京", "11", "単勝", "1", "", "", "");
    }
    // 153 quinella tickets of 18 runners.
    const std::string path = Write("box.bet", "TK 11R U 1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18 100\n");
    // 2,650 rows leave room for 50 of the 153 pairs. The return value counts only the rows added,
    // and the last row is a 馬連.
    EXPECT_EQ(ReadBetFile(list, status, path, true), 50u);
    EXPECT_EQ(list.Count(), 2700u);
    EXPECT_EQ(list.Text(2699, BetColumn::Type), "馬連");
    EXPECT_EQ(ReadBetFile(list, status, path, false), 153u); // replacing starts afresh
    EXPECT_EQ(list.Count(), 153u);
}

TEST_F(BetFileRead, MalformedFilesGiveWhatTheyHoldWithoutMessages) {
    std::string junk = "TK 11R U 1-2 100\n\n\n   \n,,,,\n--- === ...\n1R2R3R\nTK 11R U 1-2-3-4-5-6-7-8-9-";
    junk += std::string(5000, '-') + " 100\n";
    junk += "TK 11R U 99999999999999999999-3 100\nTK 11R U 3-4 1e308\nTK 11R U 5-6 100";
    const std::string path = dir.str() + "junk.bet";
    std::string bytes = ToSjis(junk) + std::string("\x81\x00\xff\xfe\r\n", 6) + ToSjis("TK 11R U 7-8 100");
    test::WriteBytes(path, bytes);
    // Only 1-2, 5-6 and 7-8 give rows. 7-8 comes after a NUL and invalid CP932 bytes and has no
    // line end. The long dash run, the 20-digit number and the amount 1e308 give no rows, and no
    // message is shown.
    ReadBetFile(list, status, path, false);
    std::vector<std::string> pairs;
    for (size_t i = 0; i < list.Count(); ++i) {
        pairs.push_back(list.Text(i, 3) + "-" + list.Text(i, 4));
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"1-2", "5-6", "7-8"}));
}

TEST_F(BetFileRead, OtherFilesAndMissingFilesAreNotRead) {
    // Only names ending in .bet or .csv are read, in any letter case. Other names, a missing file
    // and an empty path return 0 and leave the totals field empty.
    EXPECT_EQ(ReadBetFile(list, status, Write("notes.txt", "TK 11R U 1-2 100\n"), false), 0u);
    EXPECT_EQ(ReadBetFile(list, status, dir.str() + "missing.bet", false), 0u);
    EXPECT_EQ(ReadBetFile(list, status, "", false), 0u);
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(status.Text(5), "");
    EXPECT_EQ(ReadBetFile(list, status, Write("UPPER.BET", "TK 11R U 1-2 100\n"), false), 1u);
    EXPECT_EQ(ReadBetFile(list, status, Write("upper.CSV", "TK,11R,U,1-2,100\n"), true), 1u);
}

} // namespace
} // namespace pw

namespace pw {
namespace {

TEST(BetFileSave, NumberingOfTheDayNeverOverwritesAFile) {
    test::TempDir bet;
    ListView list;
    SetupBetList(list);
    test::RecordedMessages messages;
    // An empty list writes no file.
    EXPECT_EQ(SaveBetList(list, bet.str(), "20240526"), ""); // nothing for an empty list
    BetKaime(list, messages, "1").Add("東京(日)", "11", "単勝", "7", "", "", "");
    EXPECT_EQ(SaveBetList(list, bet.str(), "20240526"), bet.str() + "24052601.bet");
    EXPECT_EQ(SaveBetList(list, bet.str(), "20240526"), bet.str() + "24052602.bet");
    // 02 and 03 remain after 01 is removed, and the next name is 04. A save never reuses a taken
    // name, and names of another day or another length are not counted.
    test::WriteBytes(bet.path() / "240526x.bet", "");  // not 12 characters: not counted
    test::WriteBytes(bet.path() / "24052701.bet", ""); // another day
    EXPECT_EQ(SaveBetList(list, bet.str(), "20240526"), bet.str() + "24052603.bet");
    std::filesystem::remove(bet.path() / "24052601.bet"); // two files left: 03 is taken
    EXPECT_EQ(SaveBetList(list, bet.str(), "20240526"), bet.str() + "24052604.bet");
    // A saved 単勝 line has the number padded to 07, odds of 0.0 when none were given and amount
    // 100, and ends with CRLF.
    EXPECT_EQ(test::ReadBytes(bet.path() / "24052604.bet"),
              ToSjis("東京 11R  単勝                    07           0.0     100\r\n"));
    // A date that is not eight digits, here one holding a relative path, throws invalid_argument.
    EXPECT_THROW(SaveBetList(list, bet.str(), "../x"), std::invalid_argument);
}

} // namespace
} // namespace pw

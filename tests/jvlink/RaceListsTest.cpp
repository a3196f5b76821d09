/*
 * Checks ListMeetings and ListRacesOfDay, which scan a folder of race card files and fill a
 * RaceListWindow: its meeting and race ListViews, status bar panels 4 and 5, the checked mark of
 * each race, the list of skipped files, and the enabled and wait cursor flags. Race and RaceCard
 * write RA files named by their race key, and At builds the local time passed in as now, so which
 * races are checked depends on that argument and not on the clock. Filled presets a window so a
 * test can tell what a fill clears from what it leaves.
 */
#include "jvlink/RaceLists.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace pw {
namespace {

using namespace std::chrono;

struct Race {
    int date; // yyyymmdd
    int track;
    int race;
    int start; // hhmm
    int runners;
    const char* name = "テスト特別";
};

std::string RaceKey(const Race& r) {
    char key[13];
    // Date as 8 digits, then track and race as 2 each: {20240526, 5, 11} gives "202405260511"; the
    // buffer is the 12 digits plus the terminator.
    std::snprintf(key, sizeof key, "%08d%02d%02d", r.date, r.track, r.race);
    return key;
}

std::string RaceCard(const Race& r) {
    RecordBuilder ra("RA");
    ra.Set("データ区分", "2").SetNum("開催年", r.date / 10000).SetNum("開催月日", r.date % 10000);
    ra.SetNum("競馬場コード", r.track).SetNum("開催回", 2).SetNum("開催日目", 1).SetNum("レース番号", r.race);
    ra.Set("競走名略称6文字", r.name).SetNum("競走条件コード 最若年条件", 5);
    // Track 8 gets track code 24 and every other track 17; the listing shows them as "1600ダ" and
    // "1600芝".
    ra.SetNum("距離", 1600).SetNum("トラックコード", r.track == 8 ? 24 : 17);
    ra.SetNum("発走時刻", r.start).SetNum("登録頭数", r.runners).SetNum("出走頭数", r.runners);
    return std::move(ra).Line();
}

local_seconds At(int yyyymmdd, int hh, int mm) {
    // For example At(20240525, 15, 0) is 2024-05-25 15:00 local time.
    year_month_day d{year{yyyymmdd / 10000}, month{static_cast<unsigned>(yyyymmdd / 100 % 100)},
                     day{static_cast<unsigned>(yyyymmdd % 100)}};
    return local_days{d} + hours{hh} + minutes{mm};
}

class RaceLists : public ::testing::Test {
protected:
    // The file name comes from RaceKey, so a stored card's name and contents always agree.
    void Store(const Race& r) { test::WriteBytes(dir.path() / ("RA" + RaceKey(r) + ".txt"), RaceCard(r)); }
    void StoreAs(const std::string& name, const std::string& bytes) {
        test::WriteBytes(dir.path() / name, bytes);
    }

    // A Saturday at Tokyo and Kyoto and a Sunday at Tokyo, stored out of
    // order.
    void StoreWeekend() {
        Store({20240525, 8, 1, 1500, 14, "京都ステ"});
        Store({20240526, 5, 11, 1540, 18, "ダービー"});
        Store({20240525, 5, 11, 1545, 16, "メイＳ"});
        Store({20240525, 5, 1, 1005, 12, "３歳未勝利"});
    }

    // A window whose lists and status bar show an earlier state.
    static RaceListWindow Filled() {
        RaceListWindow w;
        w.meetings.Add("2001/01/01", {"札幌"});
        w.races.Add("札幌", {"01"});
        w.status.SetText(4, "before");
        w.status.SetText(5, "hint before");
        return w;
    }

    // Collects one column of every row, top to bottom, so a whole list can be compared at once.
    std::vector<std::string> Column(const ListView& list, int column) {
        std::vector<std::string> texts;
        for (size_t i = 0; i < list.Count(); ++i) {
            texts.push_back(list.Text(i, column));
        }
        return texts;
    }

    test::TempDir dir;
};

TEST_F(RaceLists, EmptyFolderClearsBothListsAndLeavesTheStatusBar) {
    // Covers a folder holding only a non-RA file and a folder that does not exist: both give the
    // date of now, clear both lists and leave the status bar as it was.
    for (std::string folder : {dir.str(), dir.str() + "missing/"}) {
        SCOPED_TRACE(folder);
        StoreAs("SE202405260511.txt", "not a race card\r\n");
        RaceListWindow w = Filled();
        year_month_day date = ListMeetings(w, folder, At(20240601, 9, 30));
        EXPECT_EQ(date, year{2024} / 6 / 1);
        EXPECT_TRUE(w.meetings.Empty());
        EXPECT_TRUE(w.races.Empty());
        EXPECT_EQ(w.status.Text(4), "before");
        EXPECT_EQ(w.status.Text(5), "hint before");
        EXPECT_TRUE(w.enabled);
        EXPECT_FALSE(w.waitCursor);
    }
}

TEST_F(RaceLists, MeetingsNewestFirstRacesOldestFirst) {
    StoreWeekend();
    RaceListWindow w = Filled();
    year_month_day date = ListMeetings(w, dir.str(), At(20240525, 15, 0));

    EXPECT_EQ(date, year{2024} / 5 / 25);
    // Meetings come newest date first; the second column joins the day's track names with a space,
    // in race key order.
    EXPECT_EQ(Column(w.meetings, 0), (std::vector<std::string>{"2024/05/26", "2024/05/25"}));
    EXPECT_EQ(Column(w.meetings, 1), (std::vector<std::string>{"東京", "東京 京都"}));
    EXPECT_EQ(Column(w.races, RaceColumn::RaceKey),
              (std::vector<std::string>{"202405250501", "202405250511", "202405250801", "202405260511"}));
    EXPECT_EQ(Column(w.races, 0), (std::vector<std::string>{"東京", "東京", "京都", "東京"}));

    std::vector<std::string> derby;
    for (int k = 0; k <= RaceColumn::RaceKey; ++k) {
        derby.push_back(w.races.Text(3, k));
    }
    EXPECT_EQ(derby, (std::vector<std::string>{"東京", "11", "500", "ダービー", "18", "1600芝", "15:40",
                                               "2024/05/26", "202405260511"}));
    EXPECT_EQ(w.races.Text(2, RaceColumn::Distance), "1600ダ");

    // Four races and 14 + 18 + 16 + 12 = 60 runners in all.
    EXPECT_EQ(w.status.Text(4), "開催 4レース　60 頭");
    EXPECT_EQ(w.status.Text(5), "リストにマウスを合わせダブルクリック");
    EXPECT_TRUE(w.enabled);
    EXPECT_FALSE(w.waitCursor);
}

// Each race is checked when its start is at or after now. At 2024-05-25 15:00 the 10:05 race is
// unchecked, while the Kyoto race starting at 15:00 is checked and at 15:01 is not; the Derby at
// 15:40 on the 26th stays checked until 15:41.
TEST_F(RaceLists, RacesStartingNowOrLaterAreChecked) {
    StoreWeekend();
    struct Case {
        local_seconds now;
        std::vector<bool> checked; // in race key order
    } cases[] = {
        {At(20240525, 9, 0), {true, true, true, true}},
        {At(20240525, 15, 0), {false, true, true, true}},
        {At(20240525, 15, 1), {false, true, false, true}},
        {At(20240526, 15, 40), {false, false, false, true}},
        {At(20240526, 15, 41), {false, false, false, false}},
    };
    for (const auto& c : cases) {
        RaceListWindow w;
        ListMeetings(w, dir.str(), c.now);
        std::vector<bool> checked;
        for (size_t i = 0; i < w.races.Count(); ++i) {
            checked.push_back(w.races.Checked(i));
        }
        EXPECT_EQ(checked, c.checked);
    }
}

// Race 12 on the 25th and races 1 and 2 on the 26th put Tokyo under both dates.
TEST_F(RaceLists, ATrackRacingOnConsecutiveDaysIsListedOnBoth) {
    Store({20240525, 5, 12, 1630, 16});
    Store({20240526, 5, 1, 1000, 16});
    Store({20240526, 5, 2, 1030, 16});
    RaceListWindow w;
    ListMeetings(w, dir.str(), At(20240501, 0, 0));
    EXPECT_EQ(Column(w.meetings, 0), (std::vector<std::string>{"2024/05/26", "2024/05/25"}));
    EXPECT_EQ(Column(w.meetings, 1), (std::vector<std::string>{"東京", "東京"}));
}

TEST_F(RaceLists, FilesThatAreNotRaceCardsOfTheListAreLeftOut) {
    Store({20240526, 5, 11, 1540, 18});
    // Race number 00 is not listed.
    StoreAs("RA202405260500.txt", RaceCard({20240526, 5, 0, 930, 10}));                 // "00.txt"
    StoreAs("RA.txt", RaceCard({20240526, 6, 9, 1000, 10}));                            // "RA.txt"
    StoreAs("SE202405260511.txt", RaceCard({20240526, 6, 2, 1000, 10}));                // another record kind
    StoreAs("RA202405260512.dat", RaceCard({20240526, 6, 3, 1000, 10}));                // another extension
    StoreAs("RA202405260601.txt", RaceCard({20240526, 6, 1, 1000, 10}).substr(0, 500)); // damaged
    std::filesystem::create_directory(dir.path() / "RA202405260602.txt");               // a folder

    RaceListWindow w;
    ListMeetings(w, dir.str(), At(20240501, 0, 0));
    // Only the stored race shows, yet the count of 2 races includes the damaged file, while the
    // runner total of 18 comes from the shown row alone.
    EXPECT_EQ(Column(w.races, RaceColumn::RaceKey), (std::vector<std::string>{"202405260511"}));
    // The damaged file is counted as found but gives no row.
    EXPECT_EQ(w.status.Text(4), "開催 2レース　18 頭　壊れたレースデータ 1 件をスキップ");

    RaceListWindow all;
    // With an empty date "RA.txt" is read too; its row takes its key 202405260609 from the record
    // contents, and 18 + 10 gives 28 runners.
    ListRacesOfDay(all, dir.str(), "", At(20240501, 0, 0));
    // Without a date every "RA*.txt" but "00.txt" is read, "RA.txt" too.
    EXPECT_EQ(Column(all.races, RaceColumn::RaceKey),
              (std::vector<std::string>{"202405260511", "202405260609"}));
    EXPECT_EQ(all.status.Text(4), "開催 3レース　28 頭　壊れたレースデータ 1 件をスキップ");
}

TEST_F(RaceLists, FilesWithoutAWholeWellFormedRaceCardAreSkippedAndCounted) {
    Store({20240526, 5, 11, 1540, 18});
    const Race other{20240526, 6, 1, 1000, 10};
    // Random bytes of a race card's length, control characters included.
    std::string noise(1272, '\0');
    for (size_t i = 0; i < noise.size(); ++i) {
        // A fixed formula fills every byte value in turn, so the file is the same on each run.
        noise[i] = static_cast<char>((i * 7919 + 13) % 256);
    }
    StoreAs("RA202405260601.txt", noise);
    // A race card whose date holds control characters.
    std::string badDate = RaceCard(other);
    badDate.replace(11, 8, "\x01\x02\x1b[2J\x7f\x08");
    StoreAs("RA202405260602.txt", badDate);
    // A race card cut short, and a runner record where a race card belongs.
    StoreAs("RA202405260603.txt", RaceCard(other).substr(0, 1000));
    RecordBuilder se("SE");
    se.Set("データ区分", "2").Set("開催年", "2024").Set("開催月日", "0526").Set("競馬場コード", "06");
    StoreAs("RA202405260604.txt", std::move(se).Line());

    // Skipped files are listed by full path, in file name order.
    const std::vector<std::string> skipped = {
        dir.str() + "RA202405260601.txt", dir.str() + "RA202405260602.txt", dir.str() + "RA202405260603.txt",
        dir.str() + "RA202405260604.txt"};
    RaceListWindow w;
    ListMeetings(w, dir.str(), At(20240501, 0, 0));
    EXPECT_EQ(Column(w.races, RaceColumn::RaceKey), (std::vector<std::string>{"202405260511"}));
    EXPECT_EQ(Column(w.meetings, 0), (std::vector<std::string>{"2024/05/26"}));
    EXPECT_EQ(Column(w.meetings, 1), (std::vector<std::string>{"東京"}));
    EXPECT_EQ(w.status.Text(4), "開催 5レース　18 頭　壊れたレースデータ 4 件をスキップ");
    EXPECT_EQ(w.skipped, skipped);

    RaceListWindow day;
    ListRacesOfDay(day, dir.str(), "20240526", At(20240501, 0, 0));
    EXPECT_EQ(Column(day.races, RaceColumn::RaceKey), (std::vector<std::string>{"202405260511"}));
    EXPECT_EQ(day.status.Text(4), "開催 5レース　18 頭　壊れたレースデータ 4 件をスキップ");
    EXPECT_EQ(day.skipped, skipped);

    // The next fill starts its count afresh.
    for (const std::string& path : skipped) {
        std::filesystem::remove(path);
    }
    ListRacesOfDay(day, dir.str(), "20240526", At(20240501, 0, 0));
    EXPECT_EQ(day.status.Text(4), "開催 1レース　18 頭");
    EXPECT_TRUE(day.skipped.empty());
}

TEST_F(RaceLists, RacesOfOneDayLeaveTheMeetingListAlone) {
    StoreWeekend();
    // A name with 13 digits after RA is not read, so race 202405250511 appears only once.
    StoreAs("RA2024052505011.txt", RaceCard({20240525, 5, 11, 1545, 16})); // one character too many
    RaceListWindow w = Filled();
    ListRacesOfDay(w, dir.str(), "20240525", At(20240525, 15, 0));
    EXPECT_EQ(Column(w.races, RaceColumn::RaceKey),
              (std::vector<std::string>{"202405250501", "202405250511", "202405250801"}));
    // The 10:05 race has started by 15:00 and is unchecked; the Kyoto race starting at 15:00 is
    // checked.
    EXPECT_EQ(w.races.Checked(0), false);
    EXPECT_EQ(w.races.Checked(2), true);
    // ListRacesOfDay never touches the meeting list; the preset row remains.
    EXPECT_EQ(Column(w.meetings, 0), (std::vector<std::string>{"2001/01/01"}));
    EXPECT_EQ(w.status.Text(4), "開催 3レース　42 頭");
    // The date of the last file read (the files are read in name order).
    EXPECT_EQ(w.status.Text(5), "2024/05/25　リストにマウスを合わせダブルクリック");
    EXPECT_TRUE(w.enabled);

    RaceListWindow none = Filled();
    // A day with no files clears the race list but leaves the meeting list and the status bar as
    // they were.
    ListRacesOfDay(none, dir.str(), "20240601", At(20240525, 15, 0));
    EXPECT_TRUE(none.races.Empty());
    EXPECT_EQ(none.meetings.Count(), 1u);
    EXPECT_EQ(none.status.Text(4), "before");
}

// Counting ignores the text and only counts Pump calls: four stored files give four pumps.
TEST_F(RaceLists, ProgressIsPumpedForEveryFile) {
    struct Counting : Progress {
        void SetText(int, std::string_view) override {}
        void Pump() override { ++pumps; }
        int pumps = 0;
    } progress;
    StoreWeekend();
    RaceListWindow w;
    ListMeetings(w, dir.str(), At(20240501, 0, 0), progress);
    EXPECT_EQ(progress.pumps, 4);
}

} // namespace
} // namespace pw

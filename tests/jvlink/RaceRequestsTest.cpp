/*
 * Checks the realtime request lists built from a race list. A fixture of four races over two days,
 * with one row checked, is given a fixed local time and passed to ResultRequests,
 * OddsMiningRequests and AllOddsRequests. The resulting dataspec/key pairs are compared in order.
 * RaceToolTip is checked on a single row.
 */
#include "jvlink/RaceRequests.h"
#include "jvlink/RaceLists.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

using namespace std::chrono;

// Races of two days: key, start time, checked.
ListView Races() {
    ListView races;
    struct Row {
        const char* key;
        const char* time;
        bool checked;
    };
    for (Row r : {Row{"202406010501", "10:00", false}, Row{"202406010502", "10:30", true},
                  Row{"202406010601", "15:00", false}, Row{"202406020501", "10:00", false}}) {
        std::string key = r.key;
        // The display date is cut from the key, so "202406010501" gives "2024/06/01".
        std::string date = key.substr(0, 4) + "/" + key.substr(4, 2) + "/" + key.substr(6, 2);
        // Characters 10 and 11 of the key become the race number, "01" for "202406010501". The
        // full key goes in the last column.
        size_t i = races.Add("東京", {key.substr(10, 2), "", "", "16", "1600芝", r.time, date, key});
        races.SetChecked(i, r.checked);
    }
    return races;
}

// At noon on June 1 the 10:00 and 10:30 starts have passed, while the 15:00 start and both June 2
// races are still to come.
const local_seconds kNoon = local_days{2024y / June / 1} + 12h;

TEST(RaceRequestsTest, ResultsAskForTheWantedDaysOnce) {
    ListView races = Races();
    std::vector<RealtimeRequest> expected = {
        {"0B12", "20240601"}, {"0B13", "20240601"}, {"0B12", "20240602"}, {"0B13", "20240602"}};
    // Day requests are keyed by the first eight digits of a race key. Here both days are asked for
    // once each, even though June 1 has three rows.
    EXPECT_EQ(ResultRequests(races, kNoon), expected);
    // Every row unchecked and every start passed: nothing.
    races.SetAllChecked(false);
    EXPECT_TRUE(ResultRequests(races, local_days{2024y / June / 3} + 0h).empty());
}

TEST(RaceRequestsTest, OddsAndMiningPerRaceThenPerDay) {
    ListView races = Races();
    std::vector<RealtimeRequest> expected = {
        {"0B30", "202406010502"}, {"0B11", "20240601"}, {"0B12", "20240601"},     {"0B13", "20240601"},
        {"0B14", "20240601"},     {"0B17", "20240601"}, {"0B30", "202406010601"}, {"0B30", "202406020501"},
        {"0B11", "20240602"},     {"0B12", "20240602"}, {"0B13", "20240602"},     {"0B14", "20240602"},
        {"0B17", "20240602"}};
    // Each race gets a "0B30" request keyed by its full key. The day's five requests follow the
    // first such race of that day. Row 0501 is left out because it is unchecked and its start has
    // passed, while the checked 0502 stays in.
    EXPECT_EQ(OddsMiningRequests(races, kNoon), expected);
}

TEST(RaceRequestsTest, AllOddsTakeEveryRowAndEachDayOnce) {
    ListView races = Races();
    auto requests = AllOddsRequests(races);
    // There is one per-race request for each of the 4 rows, plus 4 day requests for each of the 2
    // dates.
    ASSERT_EQ(requests.size(), 4u + 8u);
    EXPECT_EQ(requests[0], (RealtimeRequest{"0B30", "202406010501"}));
    EXPECT_EQ(requests[1], (RealtimeRequest{"0B11", "20240601"}));
    EXPECT_EQ(requests[4], (RealtimeRequest{"0B14", "20240601"}));
    EXPECT_EQ(requests[5], (RealtimeRequest{"0B30", "202406010502"}));
    // Index 7 is the June 2 race. It comes before that day's requests because the day group
    // follows the day's first row.
    EXPECT_EQ(requests[7], (RealtimeRequest{"0B30", "202406020501"}));
    EXPECT_EQ(requests[8], (RealtimeRequest{"0B11", "20240602"}));
}

TEST(RaceRequestsTest, ToolTipNamesTheRace) {
    ListView races = Races();
    // Row 2 holds key "202406010601", so the tooltip shows its date, place, race number "01" and
    // start time.
    EXPECT_EQ(RaceToolTip(races, 2), "2024/06/01 東京 01R  発走15:00");
}

} // namespace
} // namespace pw

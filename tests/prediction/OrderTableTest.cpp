/*
 * Tests OrderTable, which ranks runners by index, turns rank, odds and popularity into sort keys,
 * and reorders its rows. The helpers build runners whose first two fields both equal the horse
 * number, and read a column back row by row. Predicted positions are read only after three calls
 * in order: SortByKey, NumberPositions, then SortByHorse.
 */
#include "prediction/OrderTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pw {
namespace {

// Horse h comes from indexes[h-1], is named "馬" followed by h, and has both leading fields set to
// h.
std::vector<OrderRunner> Runners(std::vector<double> indexes) {
    std::vector<OrderRunner> runners;
    for (size_t i = 0; i < indexes.size(); ++i) {
        int h = static_cast<int>(i) + 1;
        runners.push_back({h, h, "馬" + std::to_string(h), indexes[i]});
    }
    return runners;
}

// Horse numbers in the table's current row order.
std::vector<int> Horses(const OrderTable& t) {
    std::vector<int> v;
    for (int row = 1; row <= t.Count(); ++row) {
        v.push_back(t.Horse(row));
    }
    return v;
}

// Predicted position of each horse, in horse-number order.
std::vector<int> Positions(OrderTable& t) {
    // Positions are numbered on the key-sorted order. Rows then go back to horse order, so element
    // i of the result belongs to horse i+1.
    t.SortByKey();
    t.NumberPositions();
    t.SortByHorse();
    std::vector<int> v;
    for (int row = 1; row <= t.Count(); ++row) {
        v.push_back(t.Position(row));
    }
    return v;
}

TEST(OrderTableTest, RanksShareTiesAndUnindexedRunnersRankLast) {
    // Before AdjustKey a key is the rank alone. For indexes 60, 12.5, 60, 0, 3.25 the two 60s
    // share rank 1, 12.5 takes rank 3 (rank 2 is skipped), 3.25 takes 4, and index 0 ranks last at
    // 5.
    OrderTable t(Runners({60.0, 12.5, 60.0, 0, 3.25}), "#0.0");
    std::vector<double> keys;
    for (int row = 1; row <= t.Count(); ++row) {
        keys.push_back(t.Key(row).Number());
    }
    EXPECT_EQ(keys, (std::vector<double>{1, 3, 1, 5, 4}));
    EXPECT_EQ(t.Shown(1).Text(), "60.0");
    EXPECT_EQ(t.Shown(4).Text(), "0.0");
    // The name is padded with 17 spaces after "馬2".
    EXPECT_EQ(t.Name(2), "馬2" + std::string(17, ' '));
    // Four of the five indexes are nonzero, so the count is 4.
    EXPECT_EQ(t.IndexedCount(), 4);
}

// odds and popularity hold one entry per row for AdjustKey, and k is the expected IndexedCount.
struct KeyCase {
    const char* what;
    std::vector<double> indexes;
    std::vector<std::string> odds;
    std::vector<std::string> popularity;
    std::vector<int> positions; // by horse number
    int k;
};

// Per the expected k, an index that shows as "0.0" (0.04) is not counted, while the scratched
// runner with index 50 is counted even though it sorts last. Empty or "0" popularity leaves the
// rank order alone.
TEST(OrderTableTest, OrderKeysAndSelectionSortDecidePositions) {
    const KeyCase cases[] = {
        {"equal indexes: the more popular first",
         {10, 10, 5},
         {" 5.0", " 2.0", " 3.0"},
         {"3", "1", "2"},
         {2, 1, 3},
         3},
        {"equal indexes without odds: the swap order decides",
         {5, 5, 9},
         {"", "", ""},
         {"", "", ""},
         {3, 2, 1},
         3},
        {"scratched runner sorts last but counts towards k",
         {50, 0, 10},
         {" ﾄﾘｹｼ", "12.0", " 4.0"},
         {"0", "2", "1"},
         {3, 2, 1},
         2},
        {"index rounding to 0.0 shows none but ranks ahead of unindexed",
         {0.04, 0, 7},
         {"", "", ""},
         {"", "", ""},
         {2, 3, 1},
         1},
        {"popularity 0 orders by rank", {1, 2, 3}, {"", "", ""}, {"0", "0", "0"}, {3, 2, 1}, 3},
        {"a runner without popularity keeps its place by rank among runners with popularity",
         {9, 0, 5},
         {" 3.0", "", " 2.0"},
         {"2", "", "1"},
         {1, 3, 2},
         2},
    };
    for (const auto& c : cases) {
        OrderTable t(Runners(c.indexes), "#0.0");
        for (int row = 1; row <= t.Count(); ++row) {
            t.AdjustKey(row, c.odds[static_cast<size_t>(row - 1)],
                        c.popularity[static_cast<size_t>(row - 1)]);
        }
        EXPECT_EQ(Positions(t), c.positions) << c.what;
        EXPECT_EQ(t.IndexedCount(), c.k) << c.what;
    }
}

TEST(OrderTableTest, KeyOfRankAndPopularity) {
    OrderTable t(Runners({9, 8, 7}), "#0.0");
    // A numeric key is rank times 100 plus popularity: rank 3 with popularity "5" gives 305, and
    // rank 2 with empty popularity gives 200. Text odds are trimmed and replace the number with
    // text.
    t.AdjustKey(3, " 5.5", "5");
    t.AdjustKey(1, " ﾄﾘｹｼ ", "1");
    EXPECT_EQ(t.Key(3).Number(), 305);
    EXPECT_TRUE(t.Key(1).IsText());
    EXPECT_EQ(t.Key(1).Text(), "ﾄﾘｹｼ");
    t.AdjustKey(2, "", "");
    EXPECT_EQ(t.Key(2).Number(), 200);
}

TEST(OrderTableTest, SortByKeyPutsPositionRowsInOrder) {
    // Indexes 1, 9, 5, 7 sort to horses 2, 4, 3, 1. Horse 3 lands on row 3, and a horse that is
    // not in the table gives row 0.
    OrderTable t(Runners({1, 9, 5, 7}), "#.0");
    t.SortByKey();
    EXPECT_EQ(Horses(t), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(t.RowOfHorse(3), 3);
    EXPECT_EQ(t.RowOfHorse(5), 0);
}

TEST(OrderTableTest, MarksByPosition) {
    // Position 0 gives a full-width space, positions 1 to 4 give symbols, and any higher position
    // gives its own number as text.
    const std::pair<int, const char*> cases[] = {{0, "　"}, {1, "◎"}, {2, "○"},   {3, "▲"},
                                                 {4, "△"},  {5, "5"}, {18, "18"}, {36, "36"}};
    for (const auto& [position, mark] : cases) {
        EXPECT_EQ(Mark(position), mark) << position;
    }
}

} // namespace
} // namespace pw

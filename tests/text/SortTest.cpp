/*
 * Tests Value ordering, the 1-indexed bounds-checked tables and the Sort routines. Value puts
 * every number before every text and compares texts by character code. The sorts must leave
 * exactly the order, equal keys included, that a plain selection sort with exchanges leaves. This
 * is checked first on small hand cases, then against a reference selection sort on random tables
 * with many equal keys. Sort_Min takes tables laid out (field, row); the other table forms take
 * (row, field).
 */
#include "text/Sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace pw {
namespace {

// Slot i of the 1-based array gets items[i-1]. Items reads it back into a vector, so whole arrays
// compare with EXPECT_EQ.
TextArray Texts(std::vector<std::string> items) {
    TextArray a(static_cast<int>(items.size()));
    for (int i = 1; i <= a.Size(); ++i) {
        a(i) = items[static_cast<size_t>(i - 1)];
    }
    return a;
}

std::vector<std::string> Items(const TextArray& a) {
    std::vector<std::string> v;
    for (int i = 1; i <= a.Size(); ++i) {
        v.push_back(a(i));
    }
    return v;
}

// A table indexed (row, field) from rows of values.
ValueTable Rows(std::vector<std::vector<Value>> rows) {
    // The field count is taken from the first row, so rows must not be empty and each row needs at
    // least that many values.
    ValueTable t(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (int r = 1; r <= t.Size1(); ++r) {
        for (int f = 1; f <= t.Size2(); ++f) {
            t(r, f) = rows[static_cast<size_t>(r - 1)][static_cast<size_t>(f - 1)];
        }
    }
    return t;
}

// One field of every row, as text.
std::vector<std::string> Field(const ValueTable& t, int field) {
    // Compares through Text(), so mixed keys read as strings; for example 2.5 reads "2.5".
    std::vector<std::string> v;
    for (int r = 1; r <= t.Size1(); ++r) {
        v.push_back(t(r, field).Text());
    }
    return v;
}

using V = std::vector<std::string>;

// Any number comes before any text, even 1e9 before "". Texts compare by character code, so "10"
// comes before "9", and 東 (U+6771) comes before ｱ (U+FF71). Equal numbers are equal whatever their
// type, but 3 never equals "3". A default Value reads "0", and Number() takes the leading number
// of a text.
TEST(Value, NumbersBeforeTextsTextsByCharacterCode) {
    EXPECT_TRUE(Value(2) < Value(10));
    EXPECT_TRUE(Value(1e9) < Value(""));
    EXPECT_FALSE(Value("") < Value(-5));
    EXPECT_TRUE(Value("10") < Value("9"));
    EXPECT_TRUE(Value("9") < Value("Z"));
    EXPECT_TRUE(Value("Z") < Value("ｱ"));  // half-width katakana after Latin letters
    EXPECT_TRUE(Value("東") < Value("ｱ")); // U+6771 before U+FF71
    EXPECT_FALSE(Value(3) < Value(3.0));
    EXPECT_EQ(Value(3), Value(3.0));
    EXPECT_NE(Value(3), Value("3"));
    EXPECT_EQ(Value().Text(), "0");
    EXPECT_EQ(Value("12R").Number(), 12);
}

TEST(Table, IndexesFromOneAndChecksBounds) {
    ValueTable t(2, 3);
    t(2, 3) = "x";
    EXPECT_EQ(t(2, 3), Value("x"));
    EXPECT_EQ(t(1, 1), Value(0));
    EXPECT_THROW(t(0, 1), std::out_of_range);
    EXPECT_THROW(t(1, 4), std::out_of_range);
    EXPECT_THROW(t(3, 1), std::out_of_range);
    TextArray a(2);
    EXPECT_THROW(a(3), std::out_of_range);
    EXPECT_THROW(a(0), std::out_of_range);
}

// Only the first count items are sorted, and a count of 0 or less changes nothing. Descending "9",
// "10", "8" gives "9", "8", "10" because the comparison is between texts.
TEST(Sort, TextArrays) {
    struct Case {
        bool descending;
        V items;
        int count;
        V expected;
    } cases[] = {
        {true, {"9", "10", "8"}, 3, {"9", "8", "10"}},
        {false, {"9", "10", "8"}, 3, {"10", "8", "9"}},
        {false, {"ｱ", "B", "1", "a"}, 4, {"1", "B", "a", "ｱ"}},
        {false, {"c", "b", "a"}, 2, {"b", "c", "a"}}, // rows beyond the count stay
        {false, {"c", "b", "a"}, 0, {"c", "b", "a"}},
        {true, {"c", "b", "a"}, -1, {"c", "b", "a"}},
    };
    for (const auto& c : cases) {
        TextArray a = Texts(c.items);
        if (c.descending) {
            Sort::Sort_Max_Text(a, c.count);
        } else {
            Sort::Sort_Min_Text(a, c.count);
        }
        EXPECT_EQ(Items(a), c.expected) << c.descending << " " << c.count;
    }
}

// On keys 2, 2, 1 the first pass finds C's key 1 in row 3 and exchanges it with row 1. A thereby
// moves behind B although their keys were equal.
TEST(Sort, SortMinExchangesEqualKeysAsTheSelectionSortDoes) {
    // indexed (field, row): field 1 the key, field 2 the row's name
    ValueTable t(2, 3);
    const Value keys[] = {2, 2, 1};
    const char* names[] = {"A", "B", "C"};
    for (int r = 1; r <= 3; ++r) {
        t(1, r) = keys[r - 1];
        t(2, r) = names[r - 1];
    }
    Sort::Sort_Min(t, 3, 1, 2);
    EXPECT_EQ(t(2, 1), Value("C"));
    EXPECT_EQ(t(2, 2), Value("B"));
    EXPECT_EQ(t(2, 3), Value("A"));
}

TEST(Sort, SortMinPutsNumbersBeforeTexts) {
    ValueTable t(1, 5);
    const Value keys[] = {"b", 10, "a", 2.5, -1};
    for (int r = 1; r <= 5; ++r) {
        t(1, r) = keys[r - 1];
    }
    Sort::Sort_Min(t, 5, 1, 1);
    V got;
    for (int r = 1; r <= 5; ++r) {
        got.push_back(t(1, r).Text());
    }
    EXPECT_EQ(got, (V{"-1", "2.5", "10", "a", "b"}));
}

// Only fields 1 to the field count are exchanged, so field 3 keeps its row position while fields 1
// and 2 move.
TEST(Sort, SortMinKeepsFieldsBeyondTheFieldCount) {
    ValueTable t(3, 2); // (field, row)
    t(1, 1) = 5, t(2, 1) = "A", t(3, 1) = "x";
    t(1, 2) = 1, t(2, 2) = "B", t(3, 2) = "y";
    Sort::Sort_Min(t, 2, 1, 2);
    EXPECT_EQ(t(2, 1), Value("B"));
    EXPECT_EQ(t(3, 1), Value("x"));
    EXPECT_EQ(t(3, 2), Value("y"));
}

TEST(Sort, SortMaxPreserve) {
    // keys 1, 1, 2: the exchange of rows 1 and 3 puts B before A
    ValueTable t = Rows({{1, "A", "x"}, {1, "B", "y"}, {2, "C", "z"}});
    Sort::Sort_Max_Preserve(t, 3, 1, 2);
    EXPECT_EQ(Field(t, 2), (V{"C", "B", "A"}));
    EXPECT_EQ(Field(t, 3), (V{"x", "y", "z"})); // beyond the field count: unmoved

    ValueTable u = Rows({{"A", 3.5}, {"B", 12}, {"C", "-"}, {"D", 7}});
    // Descending on field 2 (3.5, 12, "-", 7): the text "-" comes first, then 12, 7 and 3.5,
    // giving C, B, D, A.
    Sort::Sort_Max_Preserve(u, 4, 2, 2);
    EXPECT_EQ(Field(u, 1), (V{"C", "B", "D", "A"})); // a text is larger than any number

    ValueTable w = Rows({{1, "A"}, {2, "B"}});
    // A count of 0 leaves the table unchanged.
    Sort::Sort_Max_Preserve(w, 0, 1, 2);
    EXPECT_EQ(Field(w, 2), (V{"A", "B"}));
}

// Keys are compared as texts, so "9", "10", "1" sort to "1", "10", "9". Row 4's "0" stays last
// because it lies beyond the count of 3.
TEST(Sort, SortMinPreserveText) {
    TextTable t(4, 3); // (row, field)
    const char* rows[4][3] = {{"9", "A", "p"}, {"10", "B", "q"}, {"1", "C", "r"}, {"0", "D", "s"}};
    for (int r = 1; r <= 4; ++r) {
        for (int f = 1; f <= 3; ++f) {
            t(r, f) = rows[r - 1][f - 1];
        }
    }
    Sort::Sort_Min_Preserve_Text(t, 3, 1, 2); // the fourth row is not sorted
    V keys, names, third;
    for (int r = 1; r <= 4; ++r) {
        keys.push_back(t(r, 1));
        names.push_back(t(r, 2));
        third.push_back(t(r, 3));
    }
    EXPECT_EQ(keys, (V{"1", "10", "9", "0"}));
    EXPECT_EQ(names, (V{"C", "B", "A", "D"}));
    EXPECT_EQ(third, (V{"p", "q", "r", "s"}));
}

// Every bad row count, key or field count throws before any exchange, so the table comes back
// unchanged.
TEST(Sort, RejectsCountsBeyondTheTableBeforeMoving) {
    ValueTable t = Rows({{2, "A"}, {1, "B"}});
    EXPECT_THROW(Sort::Sort_Max_Preserve(t, 3, 1, 2), std::out_of_range);
    EXPECT_THROW(Sort::Sort_Max_Preserve(t, 2, 3, 2), std::out_of_range);
    EXPECT_THROW(Sort::Sort_Max_Preserve(t, 2, 1, 3), std::out_of_range);
    EXPECT_EQ(Field(t, 2), (V{"A", "B"}));
    TextArray a = Texts({"b", "a"});
    EXPECT_THROW(Sort::Sort_Min_Text(a, 3), std::out_of_range);
    EXPECT_EQ(Items(a), (V{"b", "a"}));
}

// ---- The sorts against the plain selection sort on large tables ----

namespace reference {

// The selection sort, written out as the rankings were first built on it.
template <typename KeyAt, typename Before, typename Exchange>
void Selection(int count, KeyAt keyAt, Before before, Exchange exchange) {
    // For each position i, finds the first row whose key comes strictly before every other
    // remaining key; ties keep the earlier row. It exchanges only when that row is not i. This tie
    // rule decides where equal keys end up.
    for (int i = 1; i <= count; ++i) {
        int extreme = i;
        for (int j = i + 1; j <= count; ++j) {
            if (before(keyAt(j), keyAt(extreme))) {
                extreme = j;
            }
        }
        if (extreme != i) {
            exchange(i, extreme);
        }
    }
}

// Works on the (row, field) layout. Descending swaps the operands of <, so a tie still selects
// nothing. Only fields 1 to fieldCount are exchanged.
template <typename T> void Rows(Table<T>& t, int count, int key, int fieldCount, bool descending) {
    Selection(
        count, [&](int r) -> const T& { return t(r, key); },
        [&](const T& a, const T& b) { return descending ? b < a : a < b; },
        [&](int r1, int r2) {
            for (int f = 1; f <= fieldCount; ++f) {
                std::swap(t(r1, f), t(r2, f));
            }
        });
}

// The (field, row) form used by Sort_Min, ascending only.
void Fields(ValueTable& t, int count, int key, int fieldCount) {
    Selection(
        count, [&](int r) -> const Value& { return t(key, r); },
        [](const Value& a, const Value& b) { return a < b; },
        [&](int r1, int r2) {
            for (int f = 1; f <= fieldCount; ++f) {
                std::swap(t(f, r1), t(f, r2));
            }
        });
}

void Texts(TextArray& a, int count, bool descending) {
    Selection(
        count, [&](int i) -> const std::string& { return a(i); },
        [&](const std::string& x, const std::string& y) { return descending ? y < x : x < y; },
        [&](int i, int j) { std::swap(a(i), a(j)); });
}

} // namespace reference

// Random tables with few distinct keys, so that most rows have equal keys,
// and a row number in a field of their own, so that the order of equal keys
// shows.
class RandomTables {
public:
    // Each seed gives a fixed sequence, so a failing case repeats the same way.
    explicit RandomTables(unsigned seed) : state_(seed * 2654435761u + 1) {}

    // Steps a 64-bit linear congruential state and reduces its high bits modulo n, giving 0 to
    // n-1. n must be positive.
    int Below(int n) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state_ >> 33) % static_cast<unsigned long long>(n));
    }
    // Picks among the first distinct entries of ten texts, capped at ten. The list mixes digits,
    // an empty string, kanji, half-width katakana and letters, so character-code order matters.
    std::string Text(int distinct) {
        static const char* kTexts[] = {"05011", "05000",           "10", "9", "", "ｱ",
                                       "東",    "2026/12/12 0601", "a",  "Z"};
        return kTexts[Below(std::min(distinct, 10))];
    }
    // Each cell is an integer, a half-step number or a text, one case in three each, so keys mix
    // kinds and repeat often. With distinct 2, the integers are 0 or 1.
    Value Cell(int distinct) {
        switch (Below(3)) {
        case 0:
            return Value(Below(distinct));
        case 1:
            return Value(Below(distinct) * 0.5);
        default:
            return Value(Text(distinct));
        }
    }

private:
    unsigned long long state_;
};

// sorted may be below rows, so rows beyond the count must stay as they were. The cases run from an
// empty table to 1500 rows.
struct SortCase {
    int rows;
    int sorted; // the count given to the sort
    int distinct;
};

constexpr SortCase kSortCases[] = {{0, 0, 2},     {1, 1, 1},       {31, 31, 3},     {32, 32, 2},
                                   {33, 33, 2},   {40, 33, 4},     {64, 64, 1},     {100, 97, 5},
                                   {257, 257, 3}, {1000, 1000, 2}, {1000, 999, 10}, {1500, 1200, 7}};

TEST(Sort, TableFormsLeaveTheSelectionSortsOrderOnLargeTables) {
    for (const SortCase& c : kSortCases) {
        for (unsigned seed = 1; seed <= 2; ++seed) {
            RandomTables random(seed + static_cast<unsigned>(c.rows));
            // (row, field): fields 1..3 random keys, 4 the row number, 5 beyond the field count
            TextTable texts(c.rows, 5);
            ValueTable values(c.rows, 5);
            for (int r = 1; r <= c.rows; ++r) {
                for (int f = 1; f <= 3; ++f) {
                    texts(r, f) = random.Text(c.distinct);
                    values(r, f) = random.Cell(c.distinct);
                }
                texts(r, 4) = std::to_string(r);
                values(r, 4) = r;
                texts(r, 5) = "x" + std::to_string(r);
                values(r, 5) = -r;
            }
            // key within the moved fields, and key 5 left where it is
            for (auto [key, fieldCount] : {std::pair{2, 4}, std::pair{1, 1}, std::pair{5, 4}}) {
                // Each sort works on one copy and the reference on another, and all five fields of
                // every row must match. The row number in field 4 exposes the order of equal keys,
                // and field 5 shows that fields beyond the field count stay put. Key 5 is a key
                // that does not move with its row.
                TextTable t = texts, want = texts;
                Sort::Sort_Min_Preserve_Text(t, c.sorted, key, fieldCount);
                reference::Rows(want, c.sorted, key, fieldCount, false);
                for (int r = 1; r <= c.rows; ++r) {
                    for (int f = 1; f <= 5; ++f) {
                        ASSERT_EQ(t(r, f), want(r, f)) << c.rows << " rows, seed " << seed << ", key " << key
                                                       << ", row " << r << ", field " << f;
                    }
                }
                ValueTable v = values, vwant = values;
                Sort::Sort_Max_Preserve(v, c.sorted, key, fieldCount);
                reference::Rows(vwant, c.sorted, key, fieldCount, true);
                for (int r = 1; r <= c.rows; ++r) {
                    for (int f = 1; f <= 5; ++f) {
                        ASSERT_EQ(v(r, f), vwant(r, f)) << c.rows << " rows, seed " << seed << ", key " << key
                                                        << ", row " << r << ", field " << f;
                    }
                }
            }
            // (field, row) for Sort_Min
            ValueTable fields(5, std::max(c.rows, 1));
            // Transposes the values into (field, row) for Sort_Min. std::max keeps one column when
            // there are no rows.
            for (int r = 1; r <= c.rows; ++r) {
                for (int f = 1; f <= 5; ++f) {
                    fields(f, r) = values(r, f);
                }
            }
            for (auto [key, fieldCount] : {std::pair{3, 4}, std::pair{5, 2}}) {
                ValueTable v = fields, vwant = fields;
                Sort::Sort_Min(v, c.sorted, key, fieldCount);
                reference::Fields(vwant, c.sorted, key, fieldCount);
                for (int r = 1; r <= c.rows; ++r) {
                    for (int f = 1; f <= 5; ++f) {
                        ASSERT_EQ(v(f, r), vwant(f, r)) << c.rows << " rows, seed " << seed << ", key " << key
                                                        << ", row " << r << ", field " << f;
                    }
                }
            }
        }
    }
}

TEST(Sort, TextFormsLeaveTheSelectionSortsOrderOnLargeArrays) {
    for (const SortCase& c : kSortCases) {
        RandomTables random(static_cast<unsigned>(c.rows));
        TextArray texts(c.rows);
        for (int i = 1; i <= c.rows; ++i) {
            // Half the texts get a trailing space, so texts that differ only by it are compared
            // too.
            texts(i) = random.Text(c.distinct) + (random.Below(2) ? "" : " ");
        }
        for (bool descending : {false, true}) {
            TextArray a = texts, want = texts;
            if (descending) {
                Sort::Sort_Max_Text(a, c.sorted);
            } else {
                Sort::Sort_Min_Text(a, c.sorted);
            }
            reference::Texts(want, c.sorted, descending);
            EXPECT_EQ(Items(a), Items(want)) << c.rows << " " << descending;
        }
    }
}

// A number that is not a number is neither smaller nor larger than any
// key; the order such keys leave is the selection sort's own.
TEST(Sort, KeysThatAreNoNumberLeaveTheSelectionSortsOrder) {
    // Any comparison with NaN is false, so a NaN key is never selected over another key, nor
    // another over it. The sort must still match the reference row for row.
    const double nan = std::nan("");
    ValueTable t(2, 64); // (field, row)
    for (int r = 1; r <= 64; ++r) {
        const Value keys[] = {3, nan, 2, nan, 1, "a"};
        // (r * 7) % 6 equals r % 6, so the keys cycle. Row 1 gets NaN and row 2 gets 2.
        t(1, r) = keys[(r * 7) % 6];
        t(2, r) = r;
    }
    ValueTable want = t;
    Sort::Sort_Min(t, 64, 1, 2);
    reference::Fields(want, 64, 1, 2);
    for (int r = 1; r <= 64; ++r) {
        EXPECT_EQ(t(2, r), want(2, r)) << r;
    }
}

} // namespace
} // namespace pw

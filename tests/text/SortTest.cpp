#include "text/Sort.h"

#include <gtest/gtest.h>

#include <vector>

namespace pw {
namespace {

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
    std::vector<std::string> v;
    for (int r = 1; r <= t.Size1(); ++r) {
        v.push_back(t(r, field).Text());
    }
    return v;
}

using V = std::vector<std::string>;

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
    Sort::Sort_Max_Preserve(u, 4, 2, 2);
    EXPECT_EQ(Field(u, 1), (V{"C", "B", "D", "A"})); // a text is larger than any number

    ValueTable w = Rows({{1, "A"}, {2, "B"}});
    Sort::Sort_Max_Preserve(w, 0, 1, 2);
    EXPECT_EQ(Field(w, 2), (V{"A", "B"}));
}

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

} // namespace
} // namespace pw

#pragma once
// Odds of every bet type computed from the horses' win probabilities
// (Harville's model) with the takeout of each bet type, and their popularity.
// The combination tables hold every entry of an 18-horse field in record
// order; entries with a horse above the registered runners do not exist.

#include <array>
#include <vector>

namespace pw::sample {

struct OddsCell {
    bool exists = false;    // all horses of the combination are registered
    bool cancelled = false; // a horse of it was scratched
    int odds = 0;           // tenths
    int high = 0;           // place and quinella place: the highest odds, tenths
    int popularity = 0;
    std::array<int, 3> horses{}; // horse numbers (brackets for the bracket table)
};

struct OddsTables {
    int registered = 0;
    int starters = 0;
    bool bracketSold = false;
    int placeDepth = 3;             // places paid: 3, or 2 with fewer than 8 starters
    std::vector<OddsCell> win;      // 28, by horse number - 1
    std::vector<OddsCell> place;    // 28
    std::vector<OddsCell> bracket;  // 36
    std::vector<OddsCell> quinella; // 153
    std::vector<OddsCell> wide;     // 153
    std::vector<OddsCell> exacta;   // 306
    std::vector<OddsCell> trio;     // 816
    std::vector<OddsCell> trifecta; // 4896
};

// Bracket of a horse number with n registered runners.
int BracketOf(int horse, int n);

// Index (0-based) of a combination in its table, as the odds records order
// them; -1 when the combination has no entry.
int BracketIndex(int x, int y);
int PairIndex(int a, int b);        // unordered, a != b
int ExactaIndex(int a, int b);      // ordered
int TrioIndex(int a, int b, int c); // unordered
int TrifectaIndex(int a, int b, int c);

// win: probability by horse number - 1 (0 = scratched), summing to 1 over
// the starters; registered = runners of the card.
OddsTables ComputeOdds(const std::vector<double>& win, int registered);

} // namespace pw::sample

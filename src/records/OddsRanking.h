#pragma once
// A ranking of horses (or brackets) 1..n by an ascending key, in the order
// of the program's selection sort (Sort::Sort_Min): ties go by that sort's
// exchanges, starting from number order.

#include <string_view>
#include <vector>

namespace pw {

class OddsRanking {
public:
    // keys[i - 1] is the key of number i.
    void Build(const std::vector<double>& keys);
    void Clear();

    int Size() const { return static_cast<int>(order_.size()); }
    // The position of number i (1 = lowest key); 0 when i is not ranked.
    int Rank(int i) const;
    // The number at position k; 0 when there is none.
    int At(int k) const;

private:
    std::vector<int> order_; // numbers by position
    std::vector<int> rank_;  // positions by number
};

// The key a display odds text adds to a horse's sum: nothing for a blank
// text, `cancelled` for a text whose value is 0 ("ﾄﾘｹｼ"), else its value.
double OddsSumTerm(std::string_view text, double cancelled);

} // namespace pw

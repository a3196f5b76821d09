#pragma once
// Keys for pairs and trios of horse numbers.

#include <string>

namespace pw {

// The smaller number, "-", the larger number, each right-aligned in two
// bytes: 3 and 12 (in either order) give " 3-12".
std::string PairText(int a, int b);

// The three numbers in ascending order, each written with at least two
// digits: 12, 3 and 7 give "030712".
std::string TrioKey(int a, int b, int c);

} // namespace pw

/*
 * Builds horse-number keys that do not depend on argument order: PairText swaps its two numbers
 * into ascending order, and TrioKey sorts its three.
 */
#include "text/HorseKeys.h"

#include "text/FixedText.h"

#include <algorithm>
#include <array>

namespace pw {
namespace {

std::string TwoDigits(int n) {
    std::string s = std::to_string(n < 0 ? -n : n);
    if (s.size() < 2) {
        s.insert(s.begin(), '0');
    }
    // The zero padding goes after the sign: -5 gives "-05".
    return n < 0 ? "-" + s : s;
}

} // namespace

std::string PairText(int a, int b) {
    if (b < a) {
        std::swap(a, b);
    }
    return FixNum(a, 2) + "-" + FixNum(b, 2);
}

std::string TrioKey(int a, int b, int c) {
    std::array<int, 3> n{a, b, c};
    std::sort(n.begin(), n.end());
    return TwoDigits(n[0]) + TwoDigits(n[1]) + TwoDigits(n[2]);
}

} // namespace pw

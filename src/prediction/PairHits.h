#pragma once
// How a pair of horses fared against a race's payouts, and the finishing
// places the place payouts give before the results are stored.
//
// A pair {a, b} of the first two (place payouts 1 and 2) hit the quinella,
// and the exacta too when the exacta's first entry is a then b; a pair of
// the first and third or the second and third hit the quinella place. The
// views colour exacta hits pink, quinella hits light cyan and quinella-place
// hits light yellow.

#include "controls/Colour.h"
#include "text/Val.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pw {

// What the hit test reads of a payout record (JvPay).
struct PayoutFacts {
    bool file = false;               // the payout record exists
    std::array<int, 5> places{};     // horse numbers of Fuk(1..5); 0 for none
    std::string exacta;              // Tan2(1), e.g. " 7- 3"
    std::array<std::string, 3> wide; // Wide(1..3), e.g. " 3- 7"
};

// Reads the facts of an opened payout record (JvPay or vPay); all empty when
// its File is false.
template <class Pay> PayoutFacts PayoutFactsOf(const Pay& pay) {
    PayoutFacts f;
    if (!pay.File()) {
        return f;
    }
    f.file = true;
    for (int i = 1; i <= 5; ++i) {
        f.places[static_cast<size_t>(i - 1)] = static_cast<int>(Val(pay.Fuk(i)));
    }
    f.exacta = pay.Tan2(1);
    for (int i = 1; i <= 3; ++i) {
        f.wide[static_cast<size_t>(i - 1)] = pay.Wide(i);
    }
    return f;
}

// The provisional finish of each horse 1..runners from the place payouts:
// element h - 1 is "i" when horse h holds place payout i, else "". Horse
// numbers outside 1..runners are ignored.
std::vector<std::string> ProvisionalFinishes(const PayoutFacts& payouts, int runners);

enum class PairHit { None, Exacta, Quinella, QuinellaPlace };

// The hit of the pair a (higher placed) and b.
PairHit HitOf(int a, int b, const PayoutFacts& payouts);

// True when Wide(i), i = 1..3, is the pair (PairText(a, b)).
bool WideHit(int a, int b, const PayoutFacts& payouts, int i);

// Pink, light cyan, light yellow; nothing for no hit.
std::optional<Colour> HitColour(PairHit hit);

// The colour of finishing place 1, 2, 3 (pink, light cyan, light yellow);
// nothing for any other place.
std::optional<Colour> PlaceColour(int place);

} // namespace pw

/*
 * Tests pairs of horse numbers against the facts of a payout record and maps hits and places to
 * colours. Each test returns its empty answer (no finishes, no hit, or false) when the record does
 * not exist.
 */
#include "prediction/PairHits.h"

#include "prediction/NumberFormat.h"
#include "text/FixedText.h"
#include "text/HorseKeys.h"

namespace pw {
namespace {

bool SameSet(int a, int b, int x, int y) {
    return (a == x && b == y) || (a == y && b == x);
}

} // namespace

std::vector<std::string> ProvisionalFinishes(const PayoutFacts& payouts, int runners) {
    std::vector<std::string> finishes(static_cast<size_t>(runners > 0 ? runners : 0));
    if (!payouts.file) {
        return finishes;
    }
    // A horse listed in two place payouts keeps the later place.
    for (int i = 1; i <= 5; ++i) {
        int h = payouts.places[static_cast<size_t>(i - 1)];
        if (h >= 1 && h <= runners) {
            finishes[static_cast<size_t>(h - 1)] = std::to_string(i);
        }
    }
    return finishes;
}

PairHit HitOf(int a, int b, const PayoutFacts& p) {
    if (!p.file) {
        return PairHit::None;
    }
    int w1 = p.places[0], w2 = p.places[1], w3 = p.places[2];
    // Places 1 and 2 match in either order; only the exacta test checks that a comes first.
    if (SameSet(a, b, w1, w2)) {
        if (p.exacta == FixNum(a, 2) + "-" + FixNum(b, 2)) {
            return PairHit::Exacta;
        }
        return PairHit::Quinella;
    }
    // This catches a pair of 1st and 3rd, or of 2nd and 3rd; places 1 and 2 were handled above.
    if (SameSet(a, b, w1, w3) || SameSet(a, b, w2, w3)) {
        return PairHit::QuinellaPlace;
    }
    return PairHit::None;
}

bool WideHit(int a, int b, const PayoutFacts& p, int i) {
    if (!p.file || i < 1 || i > 3) {
        return false;
    }
    // The comparison is an exact text match, so the spacing of PairText must agree with that of
    // the payout record.
    return p.wide[static_cast<size_t>(i - 1)] == PairText(a, b);
}

std::optional<Colour> HitColour(PairHit hit) {
    switch (hit) {
    case PairHit::Exacta:
        return Colours::Pink;
    case PairHit::Quinella:
        return Colours::LightCyan;
    case PairHit::QuinellaPlace:
        return Colours::LightYellow;
    case PairHit::None:
        break;
    }
    return std::nullopt;
}

std::optional<Colour> PlaceColour(int place) {
    switch (place) {
    case 1:
        return Colours::Pink;
    case 2:
        return Colours::LightCyan;
    case 3:
        return Colours::LightYellow;
    default:
        return std::nullopt;
    }
}

} // namespace pw

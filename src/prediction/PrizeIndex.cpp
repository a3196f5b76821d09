/*
 * Picks a runner's prize sum P and start count N for a flat or jump race and turns them into the
 * rounded index P / N / age.
 */
#include "prediction/PrizeIndex.h"

#include "prediction/NumberFormat.h"

namespace pw {

bool IsJumpRace(std::string_view trackRyaku) {
    return trackRyaku == "障";
}

PrizeBasis ChoosePrizeBasis(const CareerPrizes& c, bool jumpRace) {
    if (jumpRace) {
        // The earned prize is used only when strictly greater; on a tie, the main prize and its
        // starts are kept.
        if (c.syutokuSyogai > c.honsyoSyogai) {
            return {c.syutokuSyogai, c.totalAll - c.totalHeichi};
        }
        return {c.honsyoSyogai, c.totalJump};
    }
    if (c.syutokuHeichi > c.honsyoHeichi) {
        return {c.syutokuHeichi, c.totalAll - c.totalJump};
    }
    return {c.honsyoHeichi, c.totalHeichi};
}

double PrizeIndex(const PrizeBasis& basis, double age, int decimals) {
    // The negated comparisons also return 0 when any value is NaN.
    if (!(basis.prize > 0) || !(basis.starts > 0) || !(age > 0)) {
        return 0;
    }
    return RoundDecimal(basis.prize / basis.starts / age, decimals);
}

} // namespace pw

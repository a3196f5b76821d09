/*
 * Converts between twips and pixels through the dots-per-inch ratio.
 */
#include "controls/Twips.h"

#include <cmath>

namespace pw {

int TwipsToPixels(double twips, double dpi) {
    // 1000 twips at 96 dpi gives 66.67, which rounds to 67.
    return static_cast<int>(std::lround(twips * dpi / TwipsPerInch));
}

int TwipsToPixels(int twips) {
    return twips <= 0 ? 0 : TwipsToPixels(twips, 96.0);
}

double PixelsToTwips(double pixels, double dpi) {
    return pixels * TwipsPerInch / dpi;
}

} // namespace pw

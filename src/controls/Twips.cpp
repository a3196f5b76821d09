#include "controls/Twips.h"

#include <cmath>

namespace pw {

int TwipsToPixels(double twips, double dpi) {
    return static_cast<int>(std::lround(twips * dpi / TwipsPerInch));
}

double PixelsToTwips(double pixels, double dpi) {
    return pixels * TwipsPerInch / dpi;
}

} // namespace pw

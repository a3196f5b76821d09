/*
 * Checks the twip and pixel conversions, which use 1440 twips per inch: 15 twips a pixel at 96
 * dpi, with pixels scaling with the dpi.
 */
#include "controls/Twips.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(TwipsTest, FifteenTwipsAPixelAt96DpiAndScaledWithTheScreen) {
    struct Case {
        double twips;
        double dpi;
        int pixels;
    };
    // Results are rounded to the nearest pixel. 400 twips at 96 dpi is 26.67, giving 27; 13000 is
    // 866.67, giving 867; 9420 at 192 dpi is exactly 1256.
    for (const Case& c : {Case{1500, 96, 100}, Case{1500, 144, 150}, Case{400, 96, 27}, Case{0, 96, 0},
                          Case{13000, 96, 867}, Case{9420, 192, 1256}}) {
        EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
    }
    // PixelsToTwips inverts the conversion: 100 pixels at 96 dpi and 150 at 144 dpi are both 1500
    // twips.
    EXPECT_DOUBLE_EQ(PixelsToTwips(100, 96), 1500);
    EXPECT_DOUBLE_EQ(PixelsToTwips(150, 144), 1500);
}

} // namespace
} // namespace pw

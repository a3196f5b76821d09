// Keeping a window whole on the screen it opens on.

#include "shell/ScreenFit.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// A 1366 x 768 screen whose task bar takes the bottom 40 pixels.
const ScreenRect kLaptop{0, 0, 1366, 728};

struct FitCase {
    const char* name;
    ScreenRect window;
    ScreenRect area;
    ScreenRect fitted;
};

class FitOnScreenTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitOnScreenTest, KeepsTheWholeWindowOnTheScreen) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FitOnScreen(c.window, c.area), c.fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitOnScreenTest,
    ::testing::Values(
        FitCase{"inside", {100, 50, 900, 600}, kLaptop, {100, 50, 900, 600}},
        FitCase{"filling", {0, 0, 1366, 728}, kLaptop, {0, 0, 1366, 728}},
        // The odds viewer's designed 1280 x 846 on the laptop.
        FitCase{"taller", {40, 30, 1280, 846}, kLaptop, {40, 0, 1280, 728}},
        FitCase{"larger", {10, 10, 1900, 1150}, kLaptop, {0, 0, 1366, 728}},
        // A place saved on a 1920 x 1200 screen.
        FitCase{"pastRightAndBottom", {1500, 900, 800, 600}, kLaptop, {566, 128, 800, 600}},
        FitCase{"pastLeftAndTop", {-300, -45, 800, 600}, kLaptop, {0, 0, 800, 600}},
        FitCase{"farAway", {20000, 20000, 400, 300}, kLaptop, {966, 428, 400, 300}},
        // A second screen to the right of the first.
        FitCase{"secondScreen", {1300, 100, 800, 600}, {1366, 0, 1920, 1160}, {1366, 100, 800, 600}},
        FitCase{"noScreen", {-50, 20, 5000, 4000}, {0, 0, 0, 0}, {-50, 20, 5000, 4000}}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(FitMinimum, ADesignedMinimumTheScreenCannotHoldIsLowered) {
    // The main window's 13000 x 9420 twips (867 x 628) fit the laptop with
    // a 30 pixel title bar; the odds viewer's 846 pixels do not.
    EXPECT_EQ(FitMinimum({867, 628}, kLaptop, 0, 30), (MinimumSize{867, 628}));
    EXPECT_EQ(FitMinimum({600, 846}, kLaptop, 0, 30), (MinimumSize{600, 698}));
    EXPECT_EQ(FitMinimum({1500, 846}, kLaptop, 8, 30), (MinimumSize{1358, 698}));
    EXPECT_EQ(FitMinimum({0, 0}, kLaptop, 8, 30), (MinimumSize{0, 0}));
    EXPECT_EQ(FitMinimum({600, 846}, {0, 0, 0, 0}, 8, 30), (MinimumSize{600, 846}));
}

} // namespace
} // namespace pw

/*
 * Checks that status bar panels are addressed from 1 to the panel count, that texts are held apart
 * from panel settings, and that indexes outside that range throw out_of_range with a message
 * naming the panel and the range.
 */
#include "controls/StatusBar.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(StatusBar, PanelsAreNumberedFromOne) {
    StatusBar bar(5);
    bar.SetText(4, "旧データ削除中。。。");
    bar.SetText(5, "リストにマウスを合わせダブルクリック");
    EXPECT_EQ(bar.Text(4), "旧データ削除中。。。");
    EXPECT_EQ(bar.Text(1), "");
    bar.Panel(1).width = 3000;
    bar.Panel(1).alignment = TextAlignment::Centre;
    bar.Panel(1).bevel = PanelBevel::Raised;
    EXPECT_EQ(bar.Panel(1).width, 3000);
    // Panels left alone keep the defaults of 1440 width and an inset bevel.
    EXPECT_EQ(bar.Panel(2).width, 1440);
    EXPECT_EQ(bar.Panel(2).bevel, PanelBevel::Inset);
    // ClearTexts empties every text but leaves widths and other panel settings as they were.
    bar.ClearTexts();
    EXPECT_EQ(bar.Text(4), "");
    EXPECT_EQ(bar.Panel(1).width, 3000);
}

TEST(StatusBar, PanelOutsideTheBarThrows) {
    StatusBar bar(5);
    // Zero, one past the count and a negative index all fail in the same way.
    for (int panel : {0, 6, -1}) {
        try {
            bar.SetText(panel, "x");
            ADD_FAILURE() << panel;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("panel " + std::to_string(panel) + " outside 1..5"),
                      std::string::npos)
                << e.what();
        }
    }
    // A negative panel count is rejected at construction.
    EXPECT_THROW(StatusBar(-1), std::out_of_range);
}

TEST(StatusBar, MorePanelsKeepTheFirstOnes) {
    StatusBar bar(5);
    bar.SetText(5, "x");
    // Growing the bar keeps existing texts and adds empty panels. Shrinking it to 4 makes panel 5
    // out of range.
    bar.SetPanelCount(7);
    EXPECT_EQ(bar.Text(5), "x");
    EXPECT_EQ(bar.Text(7), "");
    bar.SetPanelCount(4);
    EXPECT_THROW((void)bar.Text(5), std::out_of_range);
}

} // namespace
} // namespace pw

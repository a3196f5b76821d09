/*
 * Pins down the plain-text forms of a grid and of a list. RenderGrid writes each grid row as one
 * line of tab-separated cell texts, escaped by EscapeCellText, with a colour suffix only where a
 * cell's back colour differs from its default. RenderListView writes a header line of captions,
 * then one line per item, with a check column when check boxes are on.
 */
#include "controls/PlainText.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(PlainText, GridRowsWithColoursThatDifferFromTheDefault) {
    Grid grid(3, 3);
    grid.SetText(0, 0, "No");
    grid.SetText(0, 1, "馬連");
    grid.SetText(0, 2, "勝負服\r\n予想指数");
    grid.SetText(1, 0, "1");
    grid.SetText(1, 1, "12.5");
    grid.SetText(2, 0, "2");
    grid.SetText(2, 1, "3.4");
    grid.SetBackColour(1, 0, Colour::FromWindows(12632319));
    // The picked cell appears as #00FFFF in the expected text even though no back colour was set
    // on it.
    grid.TogglePicked(2, 1);
    grid.SetBackColour(2, 2, Colours::White);      // the default: not shown
    grid.SetBackColour(0, 0, Colours::ButtonFace); // the header default: not shown
    grid.SetBackColour(0, 1, Colours::White);      // differs from the header default

    // Every row ends in a newline and keeps a field for each column, so an empty last cell leaves
    // a trailing tab. The header's line break is escaped so the row stays on one line.
    EXPECT_EQ(RenderGrid(grid), "No\t馬連|#FFFFFF\t勝負服\\n予想指数\n"
                                "1|#FFC0C0\t12.5\t\n"
                                "2\t3.4|#00FFFF\t\n");
}

TEST(PlainText, EmptyGrids) {
    EXPECT_EQ(RenderGrid(Grid(0, 0, 0, 0)), "");
    // Two rows of one empty cell give two empty lines, while a grid with no rows gives nothing at
    // all.
    EXPECT_EQ(RenderGrid(Grid(2, 1)), "\n\n");
}

TEST(PlainText, EscapesKeepOneRowOnOneLine) {
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"a\r\nb", "a\\nb"},
        {"a\nb", "a\\nb"},
        {"a\rb", "a\\nb"},
        {"a\tb", "a\\tb"},
        {"C:\\x", "C:\\\\x"},
        {"\r\n\r\n", "\\n\\n"},
        {"東京|#FFFFFF", "東京|#FFFFFF"},
    };
    // Each form of line break, including a CRLF pair, becomes one \n escape. A backslash is
    // doubled so escapes stay unambiguous. Text that looks like a colour suffix passes through
    // unchanged.
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeCellText(c.text), c.shown) << c.text;
    }
}

TEST(PlainText, ListViewWithCheckBoxes) {
    ListView list;
    list.SetCheckBoxes(true);
    list.AddColumn("馬場", 800);
    list.AddColumn("Ｒ", 400, TextAlignment::Centre);
    list.AddColumn("発走", 800, TextAlignment::Centre);
    list.Add("東京", {"11", "15:40"});
    list.Add("京都", {"9"});
    list.SetChecked(0, true);
    // With check boxes, the header starts with an empty field for the check column. 京都's missing
    // time is padded as an empty field up to the column count.
    EXPECT_EQ(RenderListView(list), "\t馬場\tＲ\t発走\n"
                                    "[x]\t東京\t11\t15:40\n"
                                    "[ ]\t京都\t9\t\n");
}

TEST(PlainText, ListViewWithoutColumns) {
    ListView list;
    list.Add("20240526", {"東京 京都"});
    list.Add("20240525");
    // Without columns there is no header line and no padding: each row has only the fields it was
    // given.
    EXPECT_EQ(RenderListView(list), "20240526\t東京 京都\n20240525\n");
    EXPECT_EQ(RenderListView(ListView()), "");
}

} // namespace
} // namespace pw

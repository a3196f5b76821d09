/*
 * Checks Colour's three forms: a Windows integer with red in the low byte, separate red, green and
 * blue values, and an html "#RRGGBB" string. Every table row must convert to and from each form,
 * malformed html gives an empty result, and out-of-range values throw std::out_of_range.
 */
#include "controls/Colour.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

struct ColourCase {
    std::int64_t windows;
    int red, green, blue;
    const char* html;
};

// Worked example: 12632319 is 0xC0C0FF, whose low byte FF gives red 255 and hence #FFC0C0;
// 0x010203 gives red 3, green 2 and blue 1.
const ColourCase kColours[] = {
    {12632319, 255, 192, 192, "#FFC0C0"}, // pink
    {16777088, 128, 255, 255, "#80FFFF"}, // light cyan
    {8454143, 255, 255, 128, "#FFFF80"},  // light yellow
    {0, 0, 0, 0, "#000000"},
    {16777215, 255, 255, 255, "#FFFFFF"},
    {255, 255, 0, 0, "#FF0000"},
    {65280, 0, 255, 0, "#00FF00"},
    {16711680, 0, 0, 255, "#0000FF"},
    {16776960, 0, 255, 255, "#00FFFF"},
    {0x010203, 3, 2, 1, "#030201"},
};

TEST(Colour, ConvertsEveryWay) {
    for (const auto& c : kColours) {
        SCOPED_TRACE(c.html);
        Colour fromWindows = Colour::FromWindows(c.windows);
        EXPECT_EQ(fromWindows.Red(), c.red);
        EXPECT_EQ(fromWindows.Green(), c.green);
        EXPECT_EQ(fromWindows.Blue(), c.blue);
        EXPECT_EQ(fromWindows.Html(), c.html);
        EXPECT_EQ(Colour::FromRgb(c.red, c.green, c.blue).Windows(), c.windows);
        auto fromHtml = Colour::FromHtml(c.html);
        ASSERT_TRUE(fromHtml);
        EXPECT_EQ(fromHtml->Windows(), c.windows);
        EXPECT_EQ(*fromHtml, fromWindows);
    }
}

// Parsing accepts either case, and Html() writes upper case.
TEST(Colour, HtmlDigitsInEitherCase) {
    EXPECT_EQ(Colour::FromHtml("#ffc0c0"), Colours::Pink);
    EXPECT_EQ(Colour::FromHtml("#80fFfF"), Colours::LightCyan);
    EXPECT_EQ(Colour::FromHtml("#abcdef")->Html(), "#ABCDEF");
}

// Only "#" followed by exactly six hex digits is accepted: no spaces, signs, prefixes, short forms
// or full-width "#".
TEST(Colour, MalformedHtmlIsRejected) {
    const char* cases[] = {
        "",         "#",        "FFC0C0",  "#FFC0C",   "#FFC0C0F", "#GGC0C0", " #FFC0C0", "#FFC0C0 ",
        "#FF C0C0", "＃FFC0C0", "#-FC0C0", "0xFFC0C0", "#+FFFFF",  "##FFC0C", "#FFC0C\n", "#FFF",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(Colour::FromHtml(text)) << '"' << text << '"';
    }
}

TEST(Colour, ValuesOutsideTheRangeThrow) {
    // 16777216 is one past 0xFFFFFF, and the exception message must contain the rejected value.
    for (std::int64_t value : {std::int64_t{-1}, std::int64_t{16777216}, std::int64_t{0x80000005}}) {
        try {
            Colour::FromWindows(value);
            ADD_FAILURE() << value;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(value)), std::string::npos) << e.what();
        }
    }
    // Each channel must lie within 0 to 255.
    EXPECT_THROW(Colour::FromRgb(256, 0, 0), std::out_of_range);
    EXPECT_THROW(Colour::FromRgb(0, -1, 0), std::out_of_range);
    EXPECT_THROW(Colour::FromRgb(0, 0, 300), std::out_of_range);
}

TEST(Colour, NamedColours) {
    struct Case {
        Colour colour;
        const char* html;
    } cases[] = {
        {Colours::White, "#FFFFFF"},      {Colours::Black, "#000000"},      {Colours::Red, "#FF0000"},
        {Colours::Blue, "#0000FF"},       {Colours::Magenta, "#FF00FF"},    {Colours::Cyan, "#00FFFF"},
        {Colours::Pink, "#FFC0C0"},       {Colours::LightCyan, "#80FFFF"},  {Colours::LightYellow, "#FFFF80"},
        {Colours::LightGreen, "#C0FFC0"}, {Colours::PaleCyan, "#C0FFFF"},   {Colours::PaleYellow, "#FFFFC0"},
        {Colours::Grey, "#E0E0E0"},       {Colours::ButtonFace, "#F0F0F0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.colour.Html(), c.html);
    }
    EXPECT_EQ(Colours::Pink.Windows(), 12632319);
    EXPECT_EQ(Colours::LightCyan.Windows(), 16777088);
    EXPECT_EQ(Colours::LightYellow.Windows(), 8454143);
    // A default-built Colour equals black.
    EXPECT_EQ(Colour(), Colours::Black);
    EXPECT_NE(Colours::Cyan, Colours::LightCyan);
}

} // namespace
} // namespace pw

/*
 * Tests the silks renderer. DrawSilks reads a description of a body colour, a body pattern and a
 * sleeve clause, separated by full-width commas, and produces a SilksImage. The tests probe pixels
 * inside the body and sleeve boxes and look colours up by name through SilksColour. They also
 * check that unreadable text falls back to the plain white picture. Finally, the SilksBmp encoding
 * is compared pixel for pixel with the image.
 */
#include "jvlink/Silks.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// An unknown name fails the test and returns c as default-constructed, so later comparisons also
// report the name.
Rgb Colour(const char* name) {
    Rgb c;
    EXPECT_TRUE(SilksColour(name, c)) << name;
    return c;
}

// Skips the box's first and last columns, its top five rows and its last row. This keeps outline
// and edge pixels out of the plain-colour checks.
bool Interior(const SilksBox& box, int x, int y) {
    return x > box.x0 && x < box.x1 - 1 && y > box.y0 + 4 && y < box.y1 - 1;
}

// Every inner pixel of the box has the colour.
void ExpectPlain(const SilksImage& image, const SilksBox& box, Rgb colour) {
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            if (Interior(box, x, y)) {
                ASSERT_EQ(image.At(x, y), colour) << x << "," << y;
            }
        }
    }
}

// Without a sleeve clause the sleeves take the body colour. The image corners stay background.
TEST(Silks, BodyColourAndSleevesOfTheBodyColour) {
    SilksImage image = DrawSilks("赤");
    ExpectPlain(image, kSilksBody, Colour("赤"));
    ExpectPlain(image, kSilksLeftSleeve, Colour("赤"));
    ExpectPlain(image, kSilksRightSleeve, Colour("赤"));
    EXPECT_EQ(image.At(0, 0), kSilksBackground);
    EXPECT_EQ(image.At(kSilksWidth - 1, kSilksHeight - 1), kSilksBackground);
    // The body's left column and bottom row are drawn in the outline colour, which is why Interior
    // leaves them out.
    EXPECT_EQ(image.At(kSilksBody.x0, 40), kSilksOutline);
    EXPECT_EQ(image.At(25, kSilksBody.y1 - 1), kSilksOutline);
}

TEST(Silks, ColourNames) {
    const std::pair<const char*, Rgb> cases[] = {
        {"白", {255, 255, 255}},   {"黒", {0, 0, 0}},         {"水色", {100, 190, 240}},
        {"薄紫", {180, 150, 220}}, {"えんじ", {140, 20, 50}}, {"鼠", {120, 120, 120}},
    };
    for (const auto& [name, rgb] : cases) {
        EXPECT_EQ(Colour(name), rgb) << name;
        // Each named colour must also fill the whole body interior when drawn alone.
        ExpectPlain(DrawSilks(name), kSilksBody, rgb);
    }
    // The longest name wins: 薄紫 is not 紫.
    EXPECT_NE(Colour("薄紫"), Colour("紫"));
}

// Each case names one pixel expected in the pattern colour and one nearby pixel expected in the
// base colour. Together they pin down where the pattern falls.
TEST(Silks, BodyPatternsLandWhereExpected) {
    struct Case {
        const char* text;
        int x, y;        // a pixel of the pattern
        const char* on;  // its colour
        int ox, oy;      // a pixel beside the pattern
        const char* off; // its colour
    };
    const Case cases[] = {
        {"赤，白一本輪", 25, 26, "白", 25, 12, "赤"},     {"赤，白二本輪", 25, 19, "白", 25, 27, "赤"},
        {"青，黄縦縞", 18, 30, "黄", 16, 30, "青"},       {"黒，白山形一本輪", 25, 15, "白", 25, 40, "黒"},
        {"黒，白山形一本輪", 16, 23, "白", 16, 30, "黒"}, {"赤，白十字襷", 20, 17, "白", 25, 17, "赤"},
        {"赤，白十字襷", 29, 17, "白", 25, 40, "赤"},     {"赤，白襷", 20, 17, "白", 29, 17, "赤"},
        {"緑，白格子", 17, 20, "白", 16, 7, "緑"},        {"紺，白星", 25, 27, "白", 17, 10, "紺"},
        {"桃，黒蛇目", 31, 26, "黒", 25, 27, "桃"},       {"紫，黄帯", 25, 27, "黄", 25, 12, "紫"},
        {"茶，白菱", 25, 27, "白", 17, 10, "茶"},
    };
    for (const Case& c : cases) {
        SilksImage image = DrawSilks(c.text);
        // The streamed text and coordinates identify which case failed.
        EXPECT_EQ(image.At(c.x, c.y), Colour(c.on)) << c.text << " at " << c.x << "," << c.y;
        EXPECT_EQ(image.At(c.ox, c.oy), Colour(c.off)) << c.text << " at " << c.ox << "," << c.oy;
        // The sleeves keep the body colour.
        ExpectPlain(image, kSilksLeftSleeve, Colour(c.off));
    }
}

TEST(Silks, EveryKnownPatternMarksTheBody) {
    const char* patterns[] = {"一本輪", "二本輪", "三本輪", "山形", "山形二本輪", "十字襷", "襷",
                              "縦縞",   "横縞",   "斜縞",   "格子", "一文字",     "帯",     "鋸歯形",
                              "菱山形", "菱",     "大菱",   "菱散", "元禄",       "井桁",   "星",
                              "星散",   "玉霰",   "霰",     "蛇目", "銭形散"};
    for (const char* pattern : patterns) {
        // Every pattern is drawn white on black, so any interior pixel that is not white counts as
        // black.
        SilksImage image = DrawSilks(std::string("黒，白") + pattern);
        int white = 0;
        int black = 0;
        for (int y = kSilksBody.y0; y < kSilksBody.y1; ++y) {
            for (int x = kSilksBody.x0; x < kSilksBody.x1; ++x) {
                if (Interior(kSilksBody, x, y)) {
                    (image.At(x, y) == Colour("白") ? white : black) += 1;
                }
            }
        }
        // Both counts above 4 show the pattern marks the body without covering it entirely.
        EXPECT_GT(white, 4) << pattern;
        EXPECT_GT(black, 4) << pattern;
        ExpectPlain(image, kSilksLeftSleeve, Colour("黒"));
    }
}

TEST(Silks, SleeveColourAndPattern) {
    // "袖黄" recolours both sleeves, while the body at (25,40) keeps its black.
    SilksImage yellow = DrawSilks("黒，白山形一本輪，袖黄");
    ExpectPlain(yellow, kSilksLeftSleeve, Colour("黄"));
    ExpectPlain(yellow, kSilksRightSleeve, Colour("黄"));
    EXPECT_EQ(yellow.At(25, 40), Colour("黒"));

    // A colour before a pattern colours the pattern; the sleeves keep the body colour.
    SilksImage hoop = DrawSilks("赤，袖白一本輪");
    // x=8 and x=41 fall in the left and right sleeves on a hoop row. Row 12 lies off the hoop and
    // keeps the base red.
    EXPECT_EQ(hoop.At(8, 19), Colour("白"));
    EXPECT_EQ(hoop.At(41, 19), Colour("白"));
    EXPECT_EQ(hoop.At(8, 12), Colour("赤"));
    ExpectPlain(hoop, kSilksBody, Colour("赤"));

    // Two colours: the sleeves' own colour, then the pattern's.
    SilksImage stripes = DrawSilks("青，袖赤白縦縞");
    // With two colours in the sleeve clause, the first fills the sleeve and the second draws the
    // stripes. Columns 4 and 6 fall on a sleeve and a stripe pixel.
    EXPECT_EQ(stripes.At(6, 20), Colour("白"));
    EXPECT_EQ(stripes.At(4, 20), Colour("赤"));
    ExpectPlain(stripes, kSilksBody, Colour("青"));

    SilksImage red = DrawSilks("青，黄縦縞，袖赤");
    ExpectPlain(red, kSilksLeftSleeve, Colour("赤"));
    // A sleeve clause after a body pattern leaves the body stripes in place.
    EXPECT_EQ(red.At(18, 30), Colour("黄"));
}

TEST(Silks, TextItCannotReadGivesAPlainPicture) {
    const std::string white = SilksBmp(DrawSilks("白"));
    for (const char* text :
         {"", "？？？", "ほげ，ふが，袖もげ", "\xff\xfe\x81", "，，，", "袖赤", "一本輪"}) {
        EXPECT_EQ(SilksBmp(DrawSilks(text)), white) << text;
    }
    // Unknown words after a colour keep the base colour.
    EXPECT_EQ(SilksBmp(DrawSilks("赤，白ほげほげ，袖")), SilksBmp(DrawSilks("赤")));
    // Blanks and the padding of the record field do not matter.
    EXPECT_EQ(SilksBmp(DrawSilks("赤，白十字襷，袖白一本輪　　　　　")),
              SilksBmp(DrawSilks("赤， 白十字襷，袖白一本輪")));
}

TEST(Silks, BmpIsA24BitPictureFromTheBottomUp) {
    SilksImage image = DrawSilks("青，袖黄");
    std::string bmp = SilksBmp(image);
    // Reads a little-endian 32-bit value at a byte offset. Each byte goes through unsigned char
    // first so that high bytes do not sign-extend.
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bmp[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(bmp[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(bmp[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(bmp[at + 3])) << 24;
    };
    // Rows are padded to a multiple of four bytes. A width of 50 would give 150 bytes, padded to
    // 152.
    const size_t row = (kSilksWidth * 3 + 3) / 4 * 4;
    // The pixel data follows a 14-byte file header and a 40-byte info header.
    ASSERT_EQ(bmp.size(), 54 + row * kSilksHeight);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), bmp.size());
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(18), static_cast<uint32_t>(kSilksWidth));
    // A positive height means the rows are stored bottom-up.
    EXPECT_EQ(u32(22), static_cast<uint32_t>(kSilksHeight));
    EXPECT_EQ(bmp[28], 24);
    // Bit count 24 at offset 28 and compression 0 at offset 30 mean uncompressed three-byte
    // pixels.
    EXPECT_EQ(u32(30), 0u);
    auto pixel = [&](int x, int y) {
        // The row index is flipped because the bottom image row is stored first.
        size_t at = 54 + static_cast<size_t>(kSilksHeight - 1 - y) * row + static_cast<size_t>(x) * 3;
        // Bytes are stored blue, green, red, so they are reversed to build an Rgb.
        return Rgb{static_cast<uint8_t>(bmp[at + 2]), static_cast<uint8_t>(bmp[at + 1]),
                   static_cast<uint8_t>(bmp[at])};
    };
    EXPECT_EQ(pixel(25, 30), Colour("青"));
    EXPECT_EQ(pixel(8, 20), Colour("黄"));
    EXPECT_EQ(pixel(0, 0), kSilksBackground);
    // Every pixel of the file must match the image, not just the sampled ones.
    for (int y = 0; y < kSilksHeight; ++y) {
        for (int x = 0; x < kSilksWidth; ++x) {
            ASSERT_EQ(pixel(x, y), image.At(x, y)) << x << "," << y;
        }
    }
}

} // namespace
} // namespace pw

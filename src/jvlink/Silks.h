#pragma once
// Racing silks pictures from the silks description of an owner (服色標示),
// as the data service writes them: parts separated by "，", the first the
// body colour, then body patterns in a colour ("白十字襷"), and parts
// beginning "袖" for the sleeves ("袖黄" yellow sleeves, "袖白一本輪" a white
// hoop on the sleeves, "袖赤白縦縞" red sleeves with white stripes).
// Words that are not understood are passed over, so every text gives a
// picture; a text without a colour gives white silks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A rectangle of the picture: x0 <= x < x1, y0 <= y < y1 (y = 0 is the top row).
struct SilksBox {
    int x0;
    int y0;
    int x1;
    int y1;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

inline constexpr int kSilksWidth = 50;
inline constexpr int kSilksHeight = 50;
// Where the garment lies; its edge is drawn in the outline colour.
inline constexpr SilksBox kSilksBody{15, 6, 35, 48};
inline constexpr SilksBox kSilksLeftSleeve{3, 8, 15, 32};
inline constexpr SilksBox kSilksRightSleeve{35, 8, 47, 32};
inline constexpr Rgb kSilksBackground{255, 255, 255};
inline constexpr Rgb kSilksOutline{64, 64, 64};

// The colour of a colour name (白, 赤, 水色, えんじ ...), or false.
bool SilksColour(std::string_view name, Rgb& colour);

class SilksImage {
public:
    SilksImage();
    Rgb At(int x, int y) const { return pixels_[static_cast<size_t>(y * kSilksWidth + x)]; }
    void Set(int x, int y, Rgb c) { pixels_[static_cast<size_t>(y * kSilksWidth + x)] = c; }

private:
    std::vector<Rgb> pixels_;
};

// The picture of the silks a description gives.
SilksImage DrawSilks(std::string_view description);

// The picture as the bytes of a 24-bit BMP file.
std::string SilksBmp(const SilksImage& image);

// A picture of width x height pixels, row by row from the top, as the bytes
// of a 24-bit BMP file.
std::string BmpBytes(int width, int height, const std::vector<Rgb>& pixels);

} // namespace pw

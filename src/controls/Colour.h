#pragma once
// A colour as the program's grids and records carry it: a Windows colour
// value (red in the low byte, blue in the high byte of 24 bits), also
// readable as red, green and blue and as an HTML text "#RRGGBB".

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pw {

class Colour {
public:
    // Black.
    constexpr Colour() = default;

    // Components 0..255; anything else throws std::out_of_range.
    static constexpr Colour FromRgb(int red, int green, int blue) {
        if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255) {
            throw std::out_of_range("colour component outside 0..255");
        }
        return Colour(static_cast<std::uint32_t>(red | green << 8 | blue << 16));
    }

    // A Windows colour value 0..16777215 (for example 12632319, pink);
    // anything else throws std::out_of_range naming the value.
    static Colour FromWindows(std::int64_t value);

    // "#RRGGBB", red first, hexadecimal digits in either case. Anything
    // else (missing "#", wrong length, other characters, spaces) gives
    // nothing.
    static std::optional<Colour> FromHtml(std::string_view text);

    constexpr int Red() const { return static_cast<int>(value_ & 0xFF); }
    constexpr int Green() const { return static_cast<int>(value_ >> 8 & 0xFF); }
    constexpr int Blue() const { return static_cast<int>(value_ >> 16 & 0xFF); }

    // The Windows colour value: red + 256 * green + 65536 * blue.
    constexpr std::int32_t Windows() const { return static_cast<std::int32_t>(value_); }

    // "#RRGGBB" in upper-case digits.
    std::string Html() const;

    friend constexpr bool operator==(Colour, Colour) = default;

private:
    constexpr explicit Colour(std::uint32_t value) : value_(value) {}
    std::uint32_t value_ = 0;
};

// The colours the program uses most.
namespace Colours {

inline constexpr Colour White = Colour::FromRgb(0xFF, 0xFF, 0xFF);
inline constexpr Colour Black = Colour::FromRgb(0x00, 0x00, 0x00);
inline constexpr Colour Red = Colour::FromRgb(0xFF, 0x00, 0x00);
inline constexpr Colour Blue = Colour::FromRgb(0x00, 0x00, 0xFF);
inline constexpr Colour Magenta = Colour::FromRgb(0xFF, 0x00, 0xFF);
inline constexpr Colour Cyan = Colour::FromRgb(0x00, 0xFF, 0xFF);      // a picked cell
inline constexpr Colour Pink = Colour::FromRgb(0xFF, 0xC0, 0xC0);      // 12632319: first place, exacta hit
inline constexpr Colour LightCyan = Colour::FromRgb(0x80, 0xFF, 0xFF); // 16777088: second place, quinella hit
inline constexpr Colour LightYellow =
    Colour::FromRgb(0xFF, 0xFF, 0x80); // 8454143: third place, quinella-place hit
inline constexpr Colour LightGreen = Colour::FromRgb(0xC0, 0xFF, 0xC0);
inline constexpr Colour PaleCyan = Colour::FromRgb(0xC0, 0xFF, 0xFF);
inline constexpr Colour PaleYellow = Colour::FromRgb(0xFF, 0xFF, 0xC0);
inline constexpr Colour Grey = Colour::FromRgb(0xE0, 0xE0, 0xE0);
inline constexpr Colour ButtonFace = Colour::FromRgb(0xF0, 0xF0, 0xF0); // header cells

} // namespace Colours

} // namespace pw

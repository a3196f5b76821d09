/*
 * Draws the picture lists in memory and writes them out as BMP files. A Canvas holds one pixel
 * vector in a single fill colour. Fill, Ring, Frame and the dot-font Number paint into it, every
 * write going through the clipping Set, and Bmp hands the pixels to BmpBytes. SexPictureBmp,
 * AptitudePictureBmp and FinishPictureBmp each build one picture from its number and return empty
 * for a number outside their list. ViewPictures turns a number into a path through File, and
 * Ensure creates the folder and writes each picture whose path does not exist yet.
 */
#include "views/ViewPictures.h"

#include "jvlink/Silks.h"
#include "text/FileIO.h"
#include "text/TwoDigits.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace pw {
namespace {

class Canvas {
public:
    // Pixels are stored row by row at index y * width + x, and all of them start as fill.
    Canvas(int width, int height, Rgb fill)
        : w_(width), h_(height), pixels_(static_cast<size_t>(width * height), fill) {}

    // Writes that fall outside the canvas are dropped, so callers of Fill and Number need not clip
    // their rectangles to the edges.
    void Set(int x, int y, Rgb c) {
        if (x >= 0 && x < w_ && y >= 0 && y < h_) {
            pixels_[static_cast<size_t>(y * w_ + x)] = c;
        }
    }
    // The rectangle is half-open: it covers x0..x1-1 and y0..y1-1, and nothing is drawn when x1 <=
    // x0 or y1 <= y0.
    void Fill(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Set(x, y, c);
            }
        }
    }
    // A ring (or a disc when inner is 0) around (cx, cy).
    void Ring(double cx, double cy, double outer, double inner, Rgb c) {
        // Each pixel centre (x + 0.5, y + 0.5) is tested against both radii, so a 16 x 16 picture
        // costs 256 distance checks.
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= outer && d >= inner) {
                    Set(x, y, c);
                }
            }
        }
    }
    // Paints a one-pixel border made of the top row, bottom row, left column and right column;
    // each corner is painted twice.
    void Frame(Rgb c) {
        Fill(0, 0, w_, 1, c);
        Fill(0, h_ - 1, w_, h_, c);
        Fill(0, 0, 1, h_, c);
        Fill(w_ - 1, 0, w_, h_, c);
    }
    std::string Bmp() const { return BmpBytes(w_, h_, pixels_); }

private:
    int w_;
    int h_;
    std::vector<Rgb> pixels_;
};

constexpr Rgb kWhite{255, 255, 255};

// Digits 0..9 in a 3 x 5 dot font, one row of three bits per line.
constexpr std::array<std::array<int, 5>, 10> kDigitFont{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

// Draws the digits of n centred at (cx, cy), dots of scale pixels.
void Number(Canvas& canvas, int n, int cx, int cy, int scale, Rgb c) {
    const std::string digits = std::to_string(n);
    // Each digit is 3 dots wide plus a one-dot gap, with no gap after the last digit. For example,
    // "12" at scale 1 is 2 * 4 - 1 = 7 pixels wide, so drawing starts at cx - 3.
    const int width = static_cast<int>(digits.size()) * 4 * scale - scale;
    int x = cx - width / 2;
    // Centres the 5-dot height. At scale 2 around cy 10 the top is 10 - 5 = 5, and the rows run
    // from 5 to 14.
    const int y = cy - 5 * scale / 2;
    for (char d : digits) {
        const auto& glyph = kDigitFont[static_cast<size_t>(d - '0')];
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Bit 2 is the leftmost column, so a row value of 5 lights columns 0 and 2 and
                // leaves the middle column dark.
                if (glyph[static_cast<size_t>(row)] >> (2 - col) & 1) {
                    canvas.Fill(x + col * scale, y + row * scale, x + (col + 1) * scale,
                                y + (row + 1) * scale, c);
                }
            }
        }
        x += 4 * scale;
    }
}

// The path is folder + prefix + TwoDigits(i) + ".bmp". It is empty for i outside 1..count, and
// Ensure's write skips empty paths.
std::string File(const std::string& folder, const char* prefix, int i, int count) {
    if (i < 1 || i > count) {
        return {};
    }
    return folder + prefix + TwoDigits(i) + ".bmp";
}

} // namespace

std::string SexPictureBmp(int i) {
    constexpr int size = 16;
    Canvas c(size, size, kWhite);
    if (i == 1) { // ♂: a ring with an arrow to the upper right
        constexpr Rgb blue{0, 64, 224};
        // The ring sits low and to the left so the arrow fits into the upper-right corner.
        c.Ring(6.5, 9.5, 5.2, 3.2, blue);
        // Five 2 x 2 squares step one pixel right and one up each time, from (10,5) to (14,1), and
        // together form the shaft of the arrow.
        for (int k = 0; k < 5; ++k) {
            c.Fill(10 + k, 5 - k, 12 + k, 7 - k, blue);
        }
        // The head is a horizontal bar at the top plus a vertical bar down the right edge, meeting
        // at the shaft's end.
        c.Fill(10, 1, 16, 3, blue);
        c.Fill(14, 1, 16, 7, blue);
    } else if (i == 2) { // ♀: a ring with a cross below
        constexpr Rgb red{224, 0, 32};
        c.Ring(8, 6, 5.2, 3.2, red);
        c.Fill(7, 11, 9, 16, red);
        c.Fill(4, 13, 12, 15, red);
    } else if (i == 3) { // neither: a ring with a bar across
        constexpr Rgb green{0, 144, 64};
        c.Ring(8, 8, 5.2, 3.2, green);
        c.Fill(1, 7, 15, 9, green);
    } else {
        return {};
    }
    return c.Bmp();
}

std::string AptitudePictureBmp(int i) {
    constexpr int width = 110;
    constexpr int height = 86;
    // Numbers 1..9 are drawn from the surface and kind, 10 and 11 are special, and any other
    // number gives empty.
    if (i < 1 || i > ViewPictures::kAptitudePictures) {
        return {};
    }
    if (i == 10) { // no aptitude known
        Canvas c(width, height, kWhite);
        c.Frame(Rgb{224, 224, 224});
        return c.Bmp();
    }
    if (i == 11) { // statistics: faint lines between the text lines
        Canvas c(width, height, Rgb{248, 248, 255});
        // Draws a faint line every 14 pixels, at y = 14, 28, ..., 84, which is six lines on the
        // 86-pixel height.
        for (int y = 14; y < height; y += 14) {
            c.Fill(2, y, width - 2, y + 1, Rgb{228, 228, 244});
        }
        c.Frame(Rgb{208, 208, 232});
        return c.Bmp();
    }
    // 1..3 turf, 4..6 dirt, 7..9 jump; within each: track only, distance
    // only, both.
    constexpr std::array<Rgb, 3> tint{Rgb{236, 250, 236}, Rgb{250, 242, 230}, Rgb{234, 242, 252}};
    constexpr std::array<Rgb, 3> mark{Rgb{96, 192, 96}, Rgb{200, 150, 90}, Rgb{96, 144, 216}};
    // For example, i = 5 gives surface 1 (the dirt tint and mark colour) and kind 2, so only the
    // square is drawn.
    const int surface = (i - 1) / 3;
    const int kind = (i - 1) % 3 + 1; // 1 track, 2 distance, 3 both
    Canvas c(width, height, tint[static_cast<size_t>(surface)]);
    c.Frame(mark[static_cast<size_t>(surface)]);
    if (kind == 1 || kind == 3) {
        // The round mark is a solid disc of radius 5 centred 8 pixels in from the top-right
        // corner, at (102, 8).
        c.Ring(width - 8, 8, 5, 0, mark[static_cast<size_t>(surface)]);
    }
    if (kind == 2 || kind == 3) {
        // The square mark covers 10 x 10 pixels in the lower-right corner, from (97, 73) up to but
        // not including (107, 83).
        c.Fill(width - 13, height - 13, width - 3, height - 3, mark[static_cast<size_t>(surface)]);
    }
    return c.Bmp();
}

std::string FinishPictureBmp(int i) {
    if (i < 1 || i > ViewPictures::kFinishPictures) {
        return {};
    }
    constexpr int size = 20;
    constexpr std::array<Rgb, 3> medal{Rgb{232, 184, 0}, Rgb{150, 160, 176}, Rgb{196, 120, 64}};
    // Places 1..3 take the gold, silver and bronze medal colours, and every later place takes
    // grey.
    const Rgb disc = i <= 3 ? medal[static_cast<size_t>(i - 1)] : Rgb{96, 96, 96};
    Canvas c(size, size, kWhite);
    c.Ring(size / 2.0, size / 2.0, 9.6, 0, disc);
    // A single digit is drawn at scale 2 and spans 6 x 10 pixels; two digits are drawn at scale 1
    // and span 7 x 5.
    Number(c, i, size / 2, size / 2, i < 10 ? 2 : 1, kWhite);
    return c.Bmp();
}

ViewPictures::ViewPictures(std::string folder) : folder_(std::move(folder)) {}

std::string ViewPictures::Sex(int i) const {
    return File(folder_, "SEX", i, kSexPictures);
}

std::string ViewPictures::Aptitude(int i) const {
    return File(folder_, "APT", i, kAptitudePictures);
}

std::string ViewPictures::Finish(int i) const {
    return File(folder_, "FIN", i, kFinishPictures);
}

// Failures of create_directories are swallowed through ec. A picture whose file already exists is
// never rewritten, so changes to the drawing code reach only missing files.
void ViewPictures::Ensure() const {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    auto write = [](const std::string& path, const std::string& bytes) {
        std::error_code exists;
        // When exists cannot tell, it reports false, and the picture is written anyway.
        if (!path.empty() && !std::filesystem::exists(path, exists)) {
            WriteFileAtomically(path, bytes);
        }
    };
    for (int i = 1; i <= kSexPictures; ++i) {
        write(Sex(i), SexPictureBmp(i));
    }
    for (int i = 1; i <= kAptitudePictures; ++i) {
        write(Aptitude(i), AptitudePictureBmp(i));
    }
    for (int i = 1; i <= kFinishPictures; ++i) {
        write(Finish(i), FinishPictureBmp(i));
    }
}

// The result ends in "/", which is what ViewPictures and File expect of a folder.
std::string PictureFolder(const std::string& home) {
    return home + "/PIC/";
}

} // namespace pw

/*
 * Parses an owner's silks description into a Design, paints it into a fixed-size picture and can
 * write that picture as BMP bytes. ParseDesign splits the text into parts at commas and drops
 * blanks. ApplyPart turns each part into a base colour and pattern layers for the body or the
 * sleeves. DrawSilks paints the body box and both sleeve boxes, each pixel taking the colour of
 * the last covering layer over its base colour. It then resets pixels outside the garment to the
 * background and draws the garment's edge in the outline colour. SilksBmp flattens the picture for
 * BmpBytes.
 */
#include "jvlink/Silks.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace pw {

namespace {

struct NamedColour {
    std::string_view name;
    Rgb colour;
};

// LeadingColour takes the longest matching name, so "黄緑縦縞" reads as 黄緑 and not as 黄 followed by a
// second colour 緑; SilksColour needs an exact name.
constexpr NamedColour kColours[] = {
    {"白", {255, 255, 255}},  {"黒", {0, 0, 0}},         {"赤", {220, 0, 0}},
    {"青", {0, 60, 200}},     {"黄", {255, 220, 0}},     {"緑", {0, 140, 60}},
    {"桃", {255, 150, 190}},  {"紫", {120, 40, 150}},    {"水色", {100, 190, 240}},
    {"茶", {130, 80, 30}},    {"灰", {160, 160, 160}},   {"橙", {255, 140, 0}},
    {"紺", {20, 30, 100}},    {"薄紫", {180, 150, 220}}, {"えんじ", {140, 20, 50}},
    {"鼠", {120, 120, 120}},  {"黄緑", {150, 200, 50}},  {"薄茶", {190, 150, 100}},
    {"金", {200, 160, 40}},   {"銀", {192, 192, 192}},   {"空色", {130, 200, 250}},
    {"朱", {235, 70, 30}},    {"藤", {170, 140, 200}},   {"海老茶", {110, 40, 30}},
    {"萌黄", {170, 200, 40}}, {"山吹", {250, 180, 0}},   {"だいだい", {255, 140, 0}},
};

enum class Pattern {
    Hoops,          // 一本輪 二本輪 三本輪
    Chevrons,       // 山形, 山形一本輪 ..
    Sash,           // 襷
    CrossSash,      // 十字襷
    VStripes,       // 縦縞
    HStripes,       // 横縞
    DiagStripes,    // 斜縞
    Check,          // 格子
    Bar,            // 一文字
    Band,           // 帯
    Zigzag,         // 鋸歯形
    DiamondChevron, // 菱山形
    Diamond,        // 菱, 大菱
    Diamonds,       // 菱散
    Genroku,        // 元禄
    Igeta,          // 井桁
    Star,           // 星
    Stars,          // 星散
    Dots,           // 玉霰, 霰
    Ring,           // 蛇目, 銭形
    Rings,          // 蛇目散, 銭形散
};

struct NamedPattern {
    std::string_view name;
    Pattern pattern;
    int count;
};

// count is the number of hoops or chevrons drawn; Covers ignores it for every other pattern.
constexpr NamedPattern kPatterns[] = {
    {"一本輪", Pattern::Hoops, 1},
    {"二本輪", Pattern::Hoops, 2},
    {"三本輪", Pattern::Hoops, 3},
    {"輪", Pattern::Hoops, 1},
    {"山形", Pattern::Chevrons, 1},
    {"山形一本輪", Pattern::Chevrons, 1},
    {"山形二本輪", Pattern::Chevrons, 2},
    {"山形三本輪", Pattern::Chevrons, 3},
    {"襷", Pattern::Sash, 1},
    {"十字襷", Pattern::CrossSash, 1},
    {"縦縞", Pattern::VStripes, 1},
    {"横縞", Pattern::HStripes, 1},
    {"斜縞", Pattern::DiagStripes, 1},
    {"格子", Pattern::Check, 1},
    {"一文字", Pattern::Bar, 1},
    {"帯", Pattern::Band, 1},
    {"鋸歯形", Pattern::Zigzag, 1},
    {"菱山形", Pattern::DiamondChevron, 1},
    {"菱", Pattern::Diamond, 1},
    {"大菱", Pattern::Diamond, 1},
    {"菱散", Pattern::Diamonds, 1},
    {"元禄", Pattern::Genroku, 1},
    {"井桁", Pattern::Igeta, 1},
    {"星", Pattern::Star, 1},
    {"星散", Pattern::Stars, 1},
    {"玉霰", Pattern::Dots, 1},
    {"霰", Pattern::Dots, 1},
    {"水玉", Pattern::Dots, 1},
    {"蛇目", Pattern::Ring, 1},
    {"銭形", Pattern::Ring, 1},
    {"蛇目散", Pattern::Rings, 1},
    {"銭形散", Pattern::Rings, 1},
};

// One pattern drawn over a base colour: its shape, its repeat count from kPatterns and its colour.
struct Layer {
    Pattern pattern;
    int count;
    Rgb colour;
};

// body starts as the background colour, so a text with no colour gives white silks; sleeve stays
// empty unless a 袖 part sets a base colour, and DrawSilks then paints the sleeves in the body
// colour.
struct Design {
    Rgb body = kSilksBackground;
    std::optional<Rgb> sleeve;
    std::vector<Layer> bodyLayers;
    std::vector<Layer> sleeveLayers;
};

// Any of the three commas starts a new part; blanks, the full-width space included, are dropped
// wherever they appear, so "袖 黄" reads as "袖黄".
constexpr std::string_view kSeparators[] = {"，", ",", "、"};
constexpr std::string_view kBlanks[] = {"　", " ", "\t", "\r", "\n"};
constexpr std::string_view kSleeve = "袖";

// Always returns at least one part, which is empty for an empty text; "白，，袖黄" gives "白", "" and
// "袖黄", and ParseDesign skips the empty part.
std::vector<std::string> SplitParts(std::string_view text) {
    std::vector<std::string> parts(1);
    size_t i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (std::string_view sep : kSeparators) {
            if (text.substr(i).starts_with(sep)) {
                parts.emplace_back();
                i += sep.size();
                matched = true;
                break;
            }
        }
        for (std::string_view blank : kBlanks) {
            if (!matched && text.substr(i).starts_with(blank)) {
                i += blank.size();
                matched = true;
            }
        }
        if (!matched) {
            parts.back().push_back(text[i++]);
        }
    }
    return parts;
}

// The longest colour name at the start of the text.
const NamedColour* LeadingColour(std::string_view text) {
    const NamedColour* best = nullptr;
    for (const NamedColour& c : kColours) {
        if (text.starts_with(c.name) && (!best || c.name.size() > best->name.size())) {
            best = &c;
        }
    }
    return best;
}

// The pattern the text names: an exact name, else the longest name found in it.
const NamedPattern* FindPattern(std::string_view text) {
    const NamedPattern* best = nullptr;
    for (const NamedPattern& p : kPatterns) {
        if (text == p.name) {
            return &p;
        }
        // With no exact name, the longest contained name wins: "山形二本輪入" contains 輪, 山形, 二本輪 and
        // 山形二本輪, and gets 山形二本輪.
        if (text.find(p.name) != std::string_view::npos && (!best || p.name.size() > best->name.size())) {
            best = &p;
        }
    }
    return best;
}

// One part: up to two leading colours, then a pattern. Without a pattern the
// colour is the base colour (of the body in the first part, of the sleeves
// after "袖"); before a pattern a single colour is the pattern's, and of two
// colours the first is the base colour and the second the pattern's.
void ApplyPart(std::string_view part, bool first, Design& design) {
    // Only a later part can be a sleeve part; a first part starting with 袖 finds no leading colour
    // and changes nothing.
    bool sleeve = !first && part.starts_with(kSleeve);
    if (sleeve) {
        part.remove_prefix(kSleeve.size());
    }
    std::vector<Rgb> colours;
    // At most two colours are taken; a third colour name stays in the text that is searched for a
    // pattern.
    while (colours.size() < 2) {
        const NamedColour* c = LeadingColour(part);
        if (!c) {
            break;
        }
        colours.push_back(c->colour);
        part.remove_prefix(c->name.size());
    }
    // A part with no leading colour, such as a bare pattern name, is ignored.
    if (colours.empty()) {
        return;
    }
    const NamedPattern* pattern = part.empty() ? nullptr : FindPattern(part);
    // For example, "白十字襷" keeps the body colour and adds a white cross sash; "袖赤白縦縞" makes the
    // sleeves red with white stripes; "袖黄" makes the sleeves yellow; a later body part with one
    // colour and no pattern changes nothing.
    bool setsBase = pattern ? colours.size() == 2 : (first || sleeve);
    if (setsBase) {
        if (sleeve) {
            design.sleeve = colours.front();
        } else {
            design.body = colours.front();
        }
    }
    if (pattern) {
        // With a single colour, front and back are the same, so that colour goes to the layer.
        Layer layer{pattern->pattern, pattern->count, colours.back()};
        (sleeve ? design.sleeveLayers : design.bodyLayers).push_back(layer);
    }
}

// Only the first non-empty part counts as first, so leading commas do not stop it from setting the
// body colour.
Design ParseDesign(std::string_view text) {
    Design design;
    std::vector<std::string> parts = SplitParts(text);
    bool first = true;
    for (const std::string& part : parts) {
        if (part.empty()) {
            continue;
        }
        ApplyPart(part, first, design);
        first = false;
    }
    return design;
}

// Triangle wave of period 1 between -1 and 1.
double Triangle(double t) {
    // f is the fractional part, also for a negative t; the wave is -1 at whole numbers and 1 at
    // halves, so t = 0.25 gives 0 and t = 0.75 gives 0.
    double f = t - std::floor(t);
    return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
}

// Builds a five-pointed star from ten vertices that alternate between the outer radius and 0.4 of
// it, with the first point straight up because y grows downward. It then counts how many edges a
// ray running right from (x, y) crosses; an odd count means inside.
bool InStar(double x, double y, double cx, double cy, double outer) {
    constexpr double kPi = 3.14159265358979323846;
    double inner = outer * 0.4;
    double px[10];
    double py[10];
    for (int i = 0; i < 10; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        double a = -kPi / 2 + i * kPi / 5;
        px[i] = cx + r * std::cos(a);
        py[i] = cy + r * std::sin(a);
    }
    bool inside = false;
    for (int i = 0, j = 9; i < 10; j = i++) {
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) {
            inside = !inside;
        }
    }
    return inside;
}

// The position of (x, y) from the nearest point of a square lattice of the
// spacing laid symmetrically over a box w x h.
std::pair<double, double> Lattice(double x, double y, int w, int h, double spacing) {
    // ox and oy split the leftover margin between both sides. With w = 20 and spacing 8, ox = 2,
    // so cells start at x = 2, 10 and 18, and x = 6 is a cell centre at offset 0. The fmod result
    // is lifted into [0, spacing) before half a spacing is subtracted, so offsets lie in
    // [-spacing/2, spacing/2).
    double ox = std::fmod(w, spacing) / 2;
    double oy = std::fmod(h, spacing) / 2;
    double gx = std::fmod(x - ox, spacing);
    double gy = std::fmod(y - oy, spacing);
    return {(gx < 0 ? gx + spacing : gx) - spacing / 2, (gy < 0 ? gy + spacing : gy) - spacing / 2};
}

// True when the pattern covers the pixel (lx, ly) of a box w x h.
bool Covers(Pattern pattern, int count, int lx, int ly, int w, int h) {
    // The pixel is tested at its centre in box coordinates; band is the half-thickness of a hoop,
    // at least 1.5 pixels, and 2.94 for the 42-pixel-high body.
    const double x = lx + 0.5;
    const double y = ly + 0.5;
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double band = std::max(1.5, h * 0.07);
    switch (pattern) {
    case Pattern::Hoops:
        // The hoops are spaced evenly: with count 2 and h = 42 they are centred at y = 14 and y =
        // 28.
        for (int k = 1; k <= count; ++k) {
            if (std::abs(y - h * k / (count + 1.0)) < band) {
                return true;
            }
        }
        return false;
    case Pattern::Chevrons:
        for (int k = 0; k < count; ++k) {
            // Each chevron is a V whose apex lies on the centre line, each one 0.2 h lower than
            // the last, with a line about five pixels thick measured vertically.
            double apex = h * (0.22 + 0.2 * k);
            if (std::abs(y - (apex + std::abs(x - cx))) < 2.5) {
                return true;
            }
        }
        return false;
    case Pattern::Sash:
    case Pattern::CrossSash: {
        // These are the distances from the diagonal running top-left to bottom-right (down) and
        // top-right to bottom-left (up); a sash uses only down, and a cross sash uses both.
        double length = std::hypot(w, h);
        bool down = std::abs(x * h - y * w) / length < 2.5;
        bool up = std::abs((w - x) * h - y * w) / length < 2.5;
        return down || (pattern == Pattern::CrossSash && up);
    }
    case Pattern::VStripes:
        // Stripes are three pixels wide, and every other one is covered.
        return (lx / 3) % 2 == 1;
    case Pattern::HStripes:
        return (ly / 3) % 2 == 1;
    case Pattern::DiagStripes:
        return ((lx + ly) / 3) % 2 == 1;
    case Pattern::Check:
        // Lines two pixels thick repeat every six pixels in both directions.
        return lx % 6 == 2 || lx % 6 == 3 || ly % 6 == 2 || ly % 6 == 3;
    case Pattern::Bar:
        return std::abs(y - h * 0.35) < h * 0.09;
    case Pattern::Band:
        return std::abs(y - cy) < h * 0.13;
    case Pattern::Zigzag:
        return std::abs(y - (cy + 3 * Triangle(x / 6.0))) < 2.0;
    case Pattern::DiamondChevron: {
        // Diamonds touching each other along a chevron.
        double centre = cx + std::round((x - cx) / 4.0) * 4.0;
        double apex = h * 0.3 + std::abs(centre - cx);
        return std::abs(x - centre) + std::abs(y - apex) <= 2.5;
    }
    case Pattern::Diamond:
        // A diamond around the centre that is 0.7 of the box wide and 0.44 of it high.
        return std::abs(x - cx) / (w * 0.35) + std::abs(y - cy) / (h * 0.22) <= 1.0;
    case Pattern::Diamonds: {
        auto [gx, gy] = Lattice(x, y, w, h, 8.0);
        return std::abs(gx) + std::abs(gy) <= 2.5;
    }
    case Pattern::Genroku:
        // Alternating 5 x 5 squares, like a chessboard.
        return ((lx / 5) + (ly / 5)) % 2 == 1;
    case Pattern::Igeta: {
        auto near = [](double v, double at) { return std::abs(v - at) < 1.1; };
        // Two vertical and two horizontal lines at the thirds of the box, about two pixels thick,
        // stopping 12 percent short of each edge.
        bool inX = x > w * 0.12 && x < w * 0.88;
        bool inY = y > h * 0.12 && y < h * 0.88;
        return (inY && (near(x, w / 3.0) || near(x, w * 2 / 3.0))) ||
               (inX && (near(y, h / 3.0) || near(y, h * 2 / 3.0)));
    }
    case Pattern::Star:
        return InStar(x, y, cx, cy, std::min(w, h) * 0.4);
    case Pattern::Stars: {
        auto [gx, gy] = Lattice(x, y, w, h, 8.0);
        // Lattice returns offsets from the nearest lattice point, so each star is centred on one.
        return InStar(gx, gy, 0, 0, 3.8);
    }
    case Pattern::Dots: {
        auto [gx, gy] = Lattice(x, y, w, h, 7.0);
        return std::hypot(gx, gy) < 1.9;
    }
    case Pattern::Ring: {
        double r = std::hypot(x - cx, y - cy);
        double outer = std::min(w, h) * 0.35;
        // A ring 2.5 pixels thick whose outer radius is 0.35 of the box's shorter side.
        return r < outer && r > outer - 2.5;
    }
    case Pattern::Rings: {
        auto [gx, gy] = Lattice(x, y, w, h, 9.0);
        double r = std::hypot(gx, gy);
        return r < 3.6 && r > 1.8;
    }
    }
    return false;
}

// Covers gets box coordinates, so each sleeve is patterned on its own; layers are tested in order,
// and the last one that covers a pixel sets its colour.
void Paint(SilksImage& image, const SilksBox& box, Rgb base, const std::vector<Layer>& layers) {
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            Rgb c = base;
            for (const Layer& layer : layers) {
                if (Covers(layer.pattern, layer.count, x - box.x0, y - box.y0, box.Width(), box.Height())) {
                    c = layer.colour;
                }
            }
            image.Set(x, y, c);
        }
    }
}

// The neck opening at the top of the body.
bool InNeck(int x, int y) {
    // A V cut into the top of the body around x = 24.5: 8, 6, 4 and 2 pixels wide on its four
    // rows.
    double centre = (kSilksBody.x0 + kSilksBody.x1 - 1) / 2.0;
    return y >= kSilksBody.y0 && std::abs(x - centre) + (y - kSilksBody.y0) < 4.0;
}

// Points outside the picture count as outside the garment, so DrawSilks can test the neighbours of
// border pixels.
bool InGarment(int x, int y) {
    if (x < 0 || y < 0 || x >= kSilksWidth || y >= kSilksHeight) {
        return false;
    }
    if (kSilksBody.Contains(x, y)) {
        return !InNeck(x, y);
    }
    return kSilksLeftSleeve.Contains(x, y) || kSilksRightSleeve.Contains(x, y);
}

// The lowest byte comes first: 54 written with 4 bytes gives 36 00 00 00 in hex.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

// Needs an exact name; colour is left unchanged when nothing matches.
bool SilksColour(std::string_view name, Rgb& colour) {
    for (const NamedColour& c : kColours) {
        if (c.name == name) {
            colour = c.colour;
            return true;
        }
    }
    return false;
}

// Every pixel starts as the background colour.
SilksImage::SilksImage() : pixels_(static_cast<size_t>(kSilksWidth * kSilksHeight), kSilksBackground) {}

SilksImage DrawSilks(std::string_view description) {
    Design design = ParseDesign(description);
    SilksImage image;
    // The three boxes share no pixel: the left sleeve ends just before x = 15, where the body
    // starts, and the right sleeve starts at x = 35, just past the body.
    Paint(image, kSilksBody, design.body, design.bodyLayers);
    Rgb sleeve = design.sleeve.value_or(design.body);
    Paint(image, kSilksLeftSleeve, sleeve, design.sleeveLayers);
    Paint(image, kSilksRightSleeve, sleeve, design.sleeveLayers);
    // A garment pixel with any of its four neighbours outside the garment becomes outline, so the
    // edge follows the outer shape of body and sleeves together, the neck included. Pixels outside
    // the garment, such as the neck cut out of the painted body, are reset to the background.
    for (int y = 0; y < kSilksHeight; ++y) {
        for (int x = 0; x < kSilksWidth; ++x) {
            if (!InGarment(x, y)) {
                image.Set(x, y, kSilksBackground);
            } else if (!InGarment(x - 1, y) || !InGarment(x + 1, y) || !InGarment(x, y - 1) ||
                       !InGarment(x, y + 1)) {
                image.Set(x, y, kSilksOutline);
            }
        }
    }
    return image;
}

std::string BmpBytes(int width, int height, const std::vector<Rgb>& pixels) {
    // Each row is padded to a multiple of four bytes: a 50-pixel row of 150 bytes becomes 152.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
    const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(height);
    const uint32_t headerBytes = 14 + 40;
    std::string out;
    out.reserve(headerBytes + pixelBytes);
    // A 14-byte file header (type, file size, reserved, pixel offset) comes first, then a 40-byte
    // info header, all integers little-endian.
    out += "BM";
    PutLittleEndian(out, headerBytes + pixelBytes, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, headerBytes, 4);
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, static_cast<uint32_t>(width), 4);
    PutLittleEndian(out, static_cast<uint32_t>(height), 4); // positive: rows from the bottom up
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 24, 2);
    PutLittleEndian(out, 0, 4); // no compression
    PutLittleEndian(out, pixelBytes, 4);
    PutLittleEndian(out, 2835, 4); // 72 dots per inch
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            Rgb c = pixels[static_cast<size_t>(y * width + x)];
            // Each pixel is stored blue, green, red, and each row ends with zero bytes up to
            // rowBytes.
            out.push_back(static_cast<char>(c.b));
            out.push_back(static_cast<char>(c.g));
            out.push_back(static_cast<char>(c.r));
        }
        out.append(rowBytes - static_cast<uint32_t>(width) * 3, '\0');
    }
    return out;
}

std::string SilksBmp(const SilksImage& image) {
    // The pixels are copied top row first, which is the order BmpBytes expects.
    std::vector<Rgb> pixels;
    pixels.reserve(kSilksWidth * kSilksHeight);
    for (int y = 0; y < kSilksHeight; ++y) {
        for (int x = 0; x < kSilksWidth; ++x) {
            pixels.push_back(image.At(x, y));
        }
    }
    return BmpBytes(kSilksWidth, kSilksHeight, pixels);
}

} // namespace pw

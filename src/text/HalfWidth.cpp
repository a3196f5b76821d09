/*
 * Converts full-width UTF-8 text to half-width. A small decoder steps through the code points, and
 * each is mapped by range (full-width ASCII, ideographic space) or through a katakana table built
 * on first use; any other code point is encoded again unchanged. Bytes that do not decode are
 * copied through one at a time.
 */
#include "text/HalfWidth.h"

#include "text/Utf8.h"

#include <map>
#include <utility>

namespace pw {
namespace {

// Decodes one UTF-8 character at s[i] and moves i past it. A broken
// sequence gives kBroken and moves i by one byte.
constexpr char32_t kBroken = 0xFFFFFFFF;

char32_t Next(std::string_view s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    // Lead bytes from 0xF0 take three continuation bytes, from 0xE0 two and from 0xC0 one; a stray
    // continuation byte (0x80..0xBF) gets 0 and is reported as broken.
    size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return kBroken;
    }
    // The lead keeps its low bits below the length marker: for bytes C3 A9, 0xC3 & 0x1F = 3, then
    // 3 << 6 | 0x29 = 0xE9.
    char32_t cp = b & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return kBroken;
        }
        cp = cp << 6 | (c & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// Full-width katakana and punctuation to their half-width forms.
const std::map<char32_t, std::string>& KanaTable() {
    // The lambda runs once, at the first call, and every later call shares the finished table.
    static const std::map<char32_t, std::string> table = [] {
        std::map<char32_t, std::string> t;
        const std::pair<std::u32string_view, std::string_view> plain[] = {
            {U"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン",
             "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝ"},
            {U"ァィゥェォッャュョー。「」、・", "ｧｨｩｪｫｯｬｭｮｰ｡｢｣､･"},
        };
        for (const auto& [full, half] : plain) {
            size_t h = 0;
            for (char32_t c : full) {
                size_t start = h;
                // Half-width characters take several bytes each, so Next moves h over exactly one
                // of them, and those bytes become the entry for the matching full-width character.
                Next(half, h);
                t[c] = std::string(half.substr(start, h - start));
            }
        }
        // Voiced and semi-voiced sounds: the plain sound and a mark.
        const std::pair<std::u32string_view, std::u32string_view> voiced[] = {
            {U"ガギグゲゴザジズゼゾダヂヅデドバビブベボ", U"カキクケコサシスセソタチツテトハヒフヘホ"},
        };
        for (const auto& [v, base] : voiced) {
            for (size_t k = 0; k < v.size(); ++k) {
                // These entries are built from the plain entries above, so this loop must run
                // after the plain loop.
                t[v[k]] = t[base[k]] + "ﾞ";
            }
        }
        std::u32string_view semi = U"パピプペポ", semiBase = U"ハヒフヘホ";
        for (size_t k = 0; k < semi.size(); ++k) {
            t[semi[k]] = t[semiBase[k]] + "ﾟ";
        }
        t[U'ヴ'] = t[U'ウ'] + "ﾞ";
        return t;
    }();
    return table;
}

} // namespace

std::string ToHalfWidth(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    const auto& kana = KanaTable();
    for (size_t i = 0; i < utf8.size();) {
        size_t at = i;
        char32_t cp = Next(utf8, i);
        if (cp == kBroken) {
            out += utf8[at];
        } else if (cp >= 0xFF01 && cp <= 0xFF5E) {
            // e.g. U+FF27 gives 0xFF27 - 0xFF01 + 0x21 = 0x47, "G".
            out += static_cast<char>(cp - 0xFF01 + 0x21);
        } else if (cp == 0x3000) {
            out += ' ';
        } else if (auto it = kana.find(cp); it != kana.end()) {
            out += it->second;
        } else {
            AppendUtf8(out, cp);
        }
    }
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Bytes of multi-byte UTF-8 characters are 0x80 or above, so only ASCII letters change.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

} // namespace pw

#include "text/FullWidth.h"

#include "text/Utf8.h"

namespace pw {

std::string ToFullWidth(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 3);
    for (char ch : utf8) {
        auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            out += "\u3000";
        } else if (c > 0x20 && c < 0x7F) {
            // U+FF01 .. U+FF5E mirror U+0021 .. U+007E; all are EF BC xx or EF BD xx.
            AppendUtf8(out, static_cast<char32_t>(0xFF01 + (c - 0x21)));
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace pw

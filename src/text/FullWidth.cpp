#include "text/FullWidth.h"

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
            unsigned code = 0xFF01 + (c - 0x21);
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace pw

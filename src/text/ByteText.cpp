/*
 * Measures and cuts text by the bytes of its Shift-JIS form, converting to Shift-JIS, counting or
 * cutting there, and converting the cut back.
 */
#include "text/ByteText.h"

#include "text/Sjis.h"

namespace pw {

std::string MidByte(std::string_view text, int start, int length) {
    if (start < 1 || length <= 0) {
        return {};
    }
    const std::string sjis = ToSjis(text);
    const size_t first = static_cast<size_t>(start - 1);
    const size_t last = first + static_cast<size_t>(length); // one past the range
    std::string cut;
    size_t pos = 0;
    while (pos < sjis.size() && pos < last) {
        // A lead byte takes the next byte as one character unless it is the last byte. E.g. "aあb",
        // start 3, length 2: あ begins at byte 2, before the range, and is skipped, giving "b".
        size_t width = IsSjisLead(static_cast<unsigned char>(sjis[pos])) && pos + 1 < sjis.size() ? 2 : 1;
        if (pos >= first && pos + width <= last) {
            cut.append(sjis, pos, width);
        }
        pos += width;
    }
    return FromSjis(cut);
}

int LenByte(std::string_view text) {
    return static_cast<int>(ToSjis(text).size());
}

} // namespace pw

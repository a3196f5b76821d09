/*
 * Strips padding from text and pads small numbers for the viewer's labels.
 */
#include "oddsviewer/ViewText.h"

#include <cstdio>

namespace pw {
namespace {

constexpr std::string_view kFullSpace = "\u3000";

} // namespace

std::string TrimText(std::string_view text) {
    // Each pass drops one ASCII or full-width space, from the front first and then from the back,
    // until neither end has one; text made only of spaces becomes empty.
    for (;;) {
        if (text.starts_with(' ')) {
            text.remove_prefix(1);
        } else if (text.starts_with(kFullSpace)) {
            text.remove_prefix(kFullSpace.size());
        } else if (text.ends_with(' ')) {
            text.remove_suffix(1);
        } else if (text.ends_with(kFullSpace)) {
            text.remove_suffix(kFullSpace.size());
        } else {
            return std::string(text);
        }
    }
}

std::string TwoDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

} // namespace pw

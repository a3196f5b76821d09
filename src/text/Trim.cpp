/*
 * Trims blanks from both ends of a view without copying. The ASCII trims share TrimSet, which
 * takes a set of single-byte blanks.
 */
#include "text/Trim.h"

namespace pw {
namespace {

std::string_view TrimSet(std::string_view text, std::string_view blanks) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // e.g. "  ab " gives first 2 and last 3, so the result is substr(2, 2), which is "ab"; an
    // empty or all-blank text already returned at npos.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

constexpr std::string_view kFullWidthSpace = "\u3000";

} // namespace

std::string_view TrimSpaces(std::string_view text) {
    return TrimSet(text, " ");
}

std::string_view TrimSpacesTabs(std::string_view text) {
    return TrimSet(text, " \t");
}

std::string_view TrimSpacesTabsLineEnds(std::string_view text) {
    return TrimSet(text, " \t\r\n");
}

std::string_view TrimSpacesFullWidth(std::string_view text) {
    for (;;) {
        // Each pass removes one blank, front first, so mixed runs of both kinds of space come off.
        if (text.starts_with(' ')) {
            text.remove_prefix(1);
        } else if (text.starts_with(kFullWidthSpace)) {
            text.remove_prefix(kFullWidthSpace.size());
        } else if (text.ends_with(' ')) {
            text.remove_suffix(1);
        } else if (text.ends_with(kFullWidthSpace)) {
            text.remove_suffix(kFullWidthSpace.size());
        } else {
            return text;
        }
    }
}

} // namespace pw

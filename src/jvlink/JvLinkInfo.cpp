/*
 * Turns the control's four-character version text into a dotted form and joins it with the save
 * folder into the text the version menu shows.
 */
#include "jvlink/JvLinkInfo.h"

#include <algorithm>
#include <charconv>

namespace pw {

std::string JvLinkVersionDisplay(std::string_view version) {
    const std::string_view major = version.substr(0, std::min<size_t>(2, version.size()));
    int number = 0;
    const auto [end, ec] = std::from_chars(major.data(), major.data() + major.size(), number);
    // The first two characters show as a number only when they are all digits, so "0401" shows
    // "4.0.1"; any other start, e.g. "ab", is kept as it stands.
    std::string text =
        ec == std::errc() && end == major.data() + major.size() ? std::to_string(number) : std::string(major);
    for (size_t i = 2; i < 4 && i < version.size(); ++i) {
        text += '.';
        text += version[i];
    }
    return text;
}

std::string JvLinkVersionText(const JvLink& jvLink) {
    return "保存先 　" + jvLink.SavePath() + "\nバージョン " + JvLinkVersionDisplay(jvLink.Version());
}

} // namespace pw

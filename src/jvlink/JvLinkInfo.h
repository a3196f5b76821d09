#pragma once
// What the settings menu "JV-LINK バージョン" shows about the data service's control.

#include "jvlink/JvLink.h"

#include <string>
#include <string_view>

namespace pw {

// A four-character version text shown as the number of its first two
// characters, ".", the third and ".", the fourth: "4901" -> "49.0.1". A
// shorter text shows the characters it has.
std::string JvLinkVersionDisplay(std::string_view version);

// "保存先 　" + save folder, a line break, "バージョン " + the version as shown.
std::string JvLinkVersionText(const JvLink& jvLink);

} // namespace pw

#pragma once
// Text from records put into HTML pages.

#include <string>
#include <string_view>

namespace pw {

// The text with "&", "<", ">" and '"' written as entities; nothing else
// changes.
std::string HtmlEscape(std::string_view text);

} // namespace pw

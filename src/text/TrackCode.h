#pragma once
// Track name to track code.

#include <string>
#include <string_view>

namespace pw {

// The two-digit code of a central racing track name ("札幌" "01" .. "小倉"
// "10"); any other text gives "00".
std::string JyoCode(std::string_view name);

} // namespace pw

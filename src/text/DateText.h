#pragma once
// Dates as the lists show them ("yyyy/mm/dd") and as the store names them
// ("yyyymmdd").

#include <string>
#include <string_view>

namespace pw {

// The date without its slashes: "2026/12/12" gives "20261212". Checks
// nothing; a text without slashes comes back as it is.
std::string DateWithoutSlashes(std::string_view date);

} // namespace pw

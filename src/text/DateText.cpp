/*
 * Copies the date with every '/' removed and all other characters kept in order, validating
 * nothing.
 */
#include "text/DateText.h"

#include <algorithm>
#include <iterator>

namespace pw {

std::string DateWithoutSlashes(std::string_view date) {
    std::string digits;
    std::copy_if(date.begin(), date.end(), std::back_inserter(digits), [](char c) { return c != '/'; });
    return digits;
}

} // namespace pw

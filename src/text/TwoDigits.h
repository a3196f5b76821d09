#pragma once
// Numbers through the pattern "00": race and horse numbers in file names and
// keys, hours and minutes.

#include <string>

namespace pw {

// n with at least two digits: 5 gives "05", 12 gives "12", 123 gives "123".
std::string TwoDigits(long long n);

} // namespace pw

/*
 * Zero-pads to two characters, with the sign counted: -5 gives "-5".
 */
#include "text/TwoDigits.h"

#include <cstdio>

namespace pw {

std::string TwoDigits(long long n) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", n);
    return buf;
}

} // namespace pw

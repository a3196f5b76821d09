/*
 * Rounds and formats numbers on their decimal text rather than their binary value. ScaledDigits
 * turns a magnitude into an integer with the wanted number of decimal places, rounded half up on
 * 15 significant digits. RoundDecimal divides that integer back into a double. FormatNumber reads
 * the pattern's shape with Shape, splits the integer's digits into whole and fraction parts, and
 * pads, groups and trims them by that shape. The sign is added only when the rounded value is not
 * zero.
 */
#include "prediction/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace pw {
namespace {

struct PatternShape {
    int minWhole = 0; // "0" digits before "."
    bool grouping = false;
    bool point = false;
    int decimals = 0;    // digit places after "."
    int minDecimals = 0; // places up to the last "0" after "."
};

// Reads the pattern once: each "0" before the point raises minWhole, a "," there turns on
// grouping, and each "0" or "#" after it is a decimal place. For "#.#0" this gives minWhole 0,
// decimals 2 and minDecimals 2.
PatternShape Shape(std::string_view pattern) {
    PatternShape s;
    bool afterPoint = false;
    for (char c : pattern) {
        if (c == '.') {
            afterPoint = true;
            s.point = true;
        } else if (!afterPoint) {
            s.minWhole += c == '0';
            s.grouping = s.grouping || c == ',';
        } else if (c == '0' || c == '#') {
            ++s.decimals;
            if (c == '0') {
                s.minDecimals = s.decimals;
            }
        }
    }
    return s;
}

// The absolute value times 10^decimals, rounded half up on the value's
// 15 significant decimal digits.
std::uint64_t ScaledDigits(double magnitude, int decimals) {
    // Zero, negatives, NaN and infinities all give 0.
    if (!(magnitude > 0) || !std::isfinite(magnitude)) {
        return 0;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    // buf: d.dddddddddddddde±XX
    std::uint64_t mantissa = 0;
    const char* p = buf;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    int exponent = std::atoi(p + 1);
    // For 2.675 and 2 decimals the text is 2.67500000000000e+00, so the mantissa is
    // 267500000000000, the exponent 0 and the shift -12. That gives 267 with remainder
    // 500000000000, which rounds up to 268.
    int shift = exponent - 14 + decimals; // value * 10^decimals = mantissa * 10^shift
    if (shift >= 0) {
        // Scaling stops once another factor of ten could pass UINT64_MAX.
        for (int i = 0; i < shift && mantissa < UINT64_MAX / 10; ++i) {
            mantissa *= 10;
        }
        return mantissa;
    }
    // Below -16 the divisor would exceed 10^16 while the mantissa stays under 10^15, so the result
    // is 0 either way, and returning here keeps the divisor loop within uint64.
    if (shift < -16) {
        return 0;
    }
    std::uint64_t divisor = 1;
    for (int i = 0; i < -shift; ++i) {
        divisor *= 10;
    }
    std::uint64_t q = mantissa / divisor;
    std::uint64_t r = mantissa % divisor;
    if (r * 2 >= divisor) {
        ++q;
    }
    return q;
}

} // namespace

double RoundDecimal(double value, int decimals) {
    std::uint64_t scaled = ScaledDigits(std::fabs(value), decimals);
    double result = static_cast<double>(scaled) / std::pow(10.0, decimals);
    return value < 0 && scaled != 0 ? -result : result;
}

std::string FormatNumber(double value, std::string_view pattern) {
    PatternShape s = Shape(pattern);
    std::uint64_t scaled = ScaledDigits(std::fabs(value), s.decimals);
    std::string digits = std::to_string(scaled);
    // Padding to decimals + 1 digits leaves at least one whole digit. For 0.5 with "#.#0", 50 is
    // padded to "050", giving whole "0" and fraction "50"; the whole part is then dropped, which
    // gives ".50".
    if (static_cast<int>(digits.size()) <= s.decimals) {
        digits.insert(0, static_cast<size_t>(s.decimals + 1) - digits.size(), '0');
    }
    std::string whole = digits.substr(0, digits.size() - static_cast<size_t>(s.decimals));
    std::string fraction = digits.substr(digits.size() - static_cast<size_t>(s.decimals));

    size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "" : whole.substr(firstNonZero);
    if (static_cast<int>(whole.size()) < s.minWhole) {
        whole.insert(0, static_cast<size_t>(s.minWhole) - whole.size(), '0');
    }
    if (s.grouping) {
        // Commas go in from the right every three digits, so "1234567" becomes "1,234,567".
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) {
            whole.insert(static_cast<size_t>(i), 1, ',');
        }
    }
    // Trailing zeros beyond the last "0" of the pattern are dropped, so only "#" decimals can
    // vanish.
    while (static_cast<int>(fraction.size()) > s.minDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string text = whole;
    if (s.point) {
        text += "." + fraction;
    }
    if (value < 0 && scaled != 0) {
        text.insert(0, 1, '-');
    }
    return text;
}

} // namespace pw

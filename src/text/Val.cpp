/*
 * Reads and writes numbers as text. Val parses the leading decimal number of a text. NumberText
 * writes a double as its shortest fixed-notation decimal.
 */
#include "text/Val.h"

#include <charconv>
#include <cmath>

namespace pw {

double Val(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    size_t begin = i;
    auto isDigit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    while (isDigit(i)) {
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigit(i)) {
            ++i;
        }
    }
    // Only the sign, digits and one point are read, with no exponent: " -12.5kg" gives -12.5, and
    // "abc" gives 0.
    std::string_view number = text.substr(begin, i - begin);
    if (number.empty() || number == ".") {
        return 0.0;
    }
    std::string digits(number);
    if (digits.front() == '.') {
        // A number written with a leading point, such as ".5", is parsed as "0.5".
        digits.insert(digits.begin(), '0');
    }
    double value = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return negative ? -value : value;
}

std::string NumberText(double value) {
    // NaN, the infinities and both zeros all give "0".
    if (!std::isfinite(value) || value == 0.0) {
        return "0";
    }
    char buf[400];
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // double: 0.1 gives "0.1".
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, result.ptr);
}

} // namespace pw

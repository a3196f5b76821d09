/*
 * Reads a Value as a number or a text, converting between the two through Val and NumberText, and
 * orders Values so that every number sorts before every text.
 */
#include "text/Value.h"

#include "text/Val.h"

namespace pw {

double Value::Number() const {
    if (IsNumber()) {
        return std::get<double>(data_);
    }
    return Val(std::get<std::string>(data_));
}

std::string Value::Text() const {
    if (IsNumber()) {
        return NumberText(std::get<double>(data_));
    }
    return std::get<std::string>(data_);
}

bool operator<(const Value& a, const Value& b) {
    // With mixed kinds, a is smaller exactly when a is the number.
    if (a.IsNumber() != b.IsNumber()) {
        return a.IsNumber();
    }
    if (a.IsNumber()) {
        return std::get<double>(a.data_) < std::get<double>(b.data_);
    }
    // Byte order of UTF-8 is the order of the character codes.
    return std::get<std::string>(a.data_) < std::get<std::string>(b.data_);
}

} // namespace pw

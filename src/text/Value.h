#pragma once
// A table cell that holds a number or a text, as the ranking tables do.

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace pw {

class Value {
public:
    // The number 0.
    Value() = default;
    Value(double number) : data_(number) {}
    Value(int number) : data_(static_cast<double>(number)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}

    bool IsNumber() const { return std::holds_alternative<double>(data_); }
    bool IsText() const { return !IsNumber(); }
    // The number, or the leading number of the text (see Val).
    double Number() const;
    // The text, or the number as shortest decimal text.
    std::string Text() const;

    // Numbers compare numerically, texts by character code, and a number is
    // smaller than any text.
    friend bool operator<(const Value& a, const Value& b);
    friend bool operator==(const Value& a, const Value& b) = default;

private:
    std::variant<double, std::string> data_{0.0};
};

} // namespace pw

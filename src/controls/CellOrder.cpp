/*
 * Turns cell texts into sort keys and orders them. CellNumber reads a text as a decimal value when
 * it can. MakeSortKey keeps either that value or the raw text. SortsBefore puts numbers ahead of
 * texts in both directions. SortedOrder returns row positions rather than moving the rows
 * themselves.
 */
#include "controls/CellOrder.h"
#include "text/Trim.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace pw {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// For example, " 1,234.5 " is trimmed, and its digits and point gather into "1234.5". "-.5"
// becomes "-0.5", and "5." gives 5.
std::optional<double> CellNumber(std::string_view text) {
    text = TrimSpacesTabs(text);
    std::string plain; // sign, digits and point, without commas
    std::size_t i = 0;
    // A plus sign is dropped, because from_chars does not accept one.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            plain += '-';
        }
        ++i;
    }
    // Whole part; commas only as thousands separators ("1,234,567").
    int run = 0; // digits since the start or the last comma
    bool grouped = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            plain += c;
            ++run;
        } else if (c == ',' && run > 0 && (!grouped || run == 3)) {
            grouped = true;
            run = 0;
        } else {
            break;
        }
    }
    if (grouped && run != 3) {
        return std::nullopt;
    }
    // A lone "-" does not count as digits.
    bool digits = !plain.empty() && plain != "-";
    if (i < text.size() && text[i] == '.') {
        ++i;
        std::string fraction;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            fraction += text[i];
        }
        if (!fraction.empty()) {
            plain += (digits ? "." : "0.") + fraction;
            digits = true;
        }
    }
    // The text must be used up completely, so "12a" or "1.2.3" gives nothing.
    if (!digits || i != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return value;
}

// The text is stored only when no value was read. With numeric false, every key compares by text.
CellSortKey MakeSortKey(std::string_view text, bool numeric) {
    CellSortKey key;
    if (numeric) {
        key.number = CellNumber(text);
    }
    if (!key.number) {
        key.text = std::string(text);
    }
    return key;
}

// A number always sorts before a text, even in descending order. For example, descending "b",
// "10", "a", "2" gives 10, 2, b, a.
bool SortsBefore(const CellSortKey& a, const CellSortKey& b, SortOrder order) {
    if (a.number.has_value() != b.number.has_value()) {
        return a.number.has_value();
    }
    bool ascending = order == SortOrder::Ascending;
    if (a.number) {
        return ascending ? *a.number < *b.number : *b.number < *a.number;
    }
    // std::string compares its bytes unsigned, which for UTF-8 is the order
    // of the character codes.
    return ascending ? a.text < b.text : b.text < a.text;
}

// Sorting a list of positions leaves keys untouched. stable_sort keeps equal keys in their first
// order. For example, ascending "b", "10", "a", "2" gives positions 3, 1, 2, 0.
std::vector<std::size_t> SortedOrder(const std::vector<CellSortKey>& keys, SortOrder order) {
    std::vector<std::size_t> positions(keys.size());
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    std::stable_sort(positions.begin(), positions.end(),
                     [&](std::size_t a, std::size_t b) { return SortsBefore(keys[a], keys[b], order); });
    return positions;
}

} // namespace pw

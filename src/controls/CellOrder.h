#pragma once
// The order in which grids and list views sort their rows by the texts of
// one column. Texts that read as numbers ("12.3", " 1,234", "-5") compare by
// value and come before all other texts, in both directions; other texts
// compare by character code. Rows with equal keys keep their order.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

enum class SortOrder { Ascending, Descending };

// The value of a text that reads as a decimal number: optional spaces, an
// optional sign, digits (commas allowed between digits), an optional
// decimal point with digits, optional spaces. Anything else gives nothing.
std::optional<double> CellNumber(std::string_view text);

struct CellSortKey {
    std::optional<double> number; // set when the text compares by value
    std::string text;
};

// The key of a text; numeric false compares every text by character code.
CellSortKey MakeSortKey(std::string_view text, bool numeric = true);

// True when a goes before b in the given order (numbers always first).
bool SortsBefore(const CellSortKey& a, const CellSortKey& b, SortOrder order);

// The positions of keys in sorted order; equal keys keep their order.
std::vector<std::size_t> SortedOrder(const std::vector<CellSortKey>& keys, SortOrder order);

} // namespace pw

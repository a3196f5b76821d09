#pragma once
// The layout of one JV-Data record type: where each field sits in the
// Shift-JIS record line.

#include <span>
#include <string_view>

namespace pw {

// One field of a record. A field of a repeated group occurs count times,
// stride bytes apart; entry n (1-based) starts at Position(n).
struct FieldLayout {
    std::string_view name; // as the record format names it
    int pos = 0;           // 1-based byte position of entry 1
    int length = 0;        // bytes of one entry
    int count = 1;         // entries (1 for a plain field)
    int stride = 0;        // bytes from one entry to the next (0 for a plain field)

    constexpr bool HasEntry(int n) const { return n >= 1 && n <= count; }
    // Byte position of entry n; n must be in 1..count.
    constexpr int Position(int n = 1) const { return pos + (n - 1) * stride; }
};

// One record type: its two-character record id, its name and its fields in
// ascending position. lineLength counts the CR LF that ends every line.
struct RecordLayout {
    std::string_view id;
    std::string_view title;
    int lineLength = 0;
    std::span<const FieldLayout> fields;
};

} // namespace pw

#pragma once
// Builds one JV-Data record line field by field, for the sample week and for
// test fixtures.

#include "records/layout/FieldLayout.h"

#include <string>
#include <string_view>
#include <utility>

namespace pw {

// Starts from a blank record of the exact length for its id: spaces, the
// record id in bytes 1-2 and CR LF at the end. Fields are named as in the
// record layout; n is the 1-based entry of a repeated field. Every setter
// throws std::invalid_argument naming the record id and the field for an
// unknown field, an entry outside 1..count or a value that does not fit; a
// value is never cut silently.
class RecordBuilder {
public:
    explicit RecordBuilder(std::string_view id); // unknown id: std::invalid_argument

    // Text, left-aligned and padded with spaces, converted to CP932. A
    // character CP932 cannot hold, or a control character, is an error.
    RecordBuilder& Set(std::string_view name, std::string_view utf8, int n = 1);
    // A number, right-aligned and padded with zeros. Negative numbers are an
    // error.
    RecordBuilder& SetNum(std::string_view name, long long value, int n = 1);
    // Bytes as given, padded with spaces, unchecked except for their width:
    // for damaged records.
    RecordBuilder& SetRaw(std::string_view name, std::string_view bytes, int n = 1);

    std::string_view Id() const { return id_; }
    const RecordLayout& Layout() const { return *layout_; }
    // The record bytes, CR LF included.
    const std::string& Line() const& { return line_; }
    std::string Line() && { return std::move(line_); }

private:
    const FieldLayout& Entry(std::string_view name, int n) const;
    void Put(const FieldLayout& field, int n, std::string_view bytes, bool rightAlignZero);
    [[noreturn]] void Fail(std::string_view name, const std::string& what) const;

    const RecordLayout* layout_;
    std::string id_;
    std::string line_;
};

} // namespace pw

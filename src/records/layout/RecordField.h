#pragma once
// Cutting one field out of a JV-Data record line (CP932 bytes), converting
// only that field.

#include "records/layout/FieldLayout.h"

#include <string>
#include <string_view>

namespace pw {

// The bytes of entry n of a field. A line too short for the field gives what
// is there (possibly nothing); a double-byte character cut in half at the
// field's end is dropped. n outside 1..count throws std::out_of_range.
std::string_view FieldBytes(std::string_view line, const FieldLayout& field, int n = 1);

// FieldBytes converted to UTF-8, padding included.
std::string FieldText(std::string_view line, const FieldLayout& field, int n = 1);

} // namespace pw

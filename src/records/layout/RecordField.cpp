/*
 * Checks the entry number against the field's count, then cuts that entry's bytes at its computed
 * position with SjisBytes. FieldText converts only those bytes from Shift-JIS.
 */
#include "records/layout/RecordField.h"

#include "text/Sjis.h"

#include <stdexcept>
#include <string>

namespace pw {

std::string_view FieldBytes(std::string_view line, const FieldLayout& field, int n) {
    if (!field.HasEntry(n)) {
        throw std::out_of_range("entry " + std::to_string(n) + " of field \"" + std::string(field.name) +
                                "\" is outside 1.." + std::to_string(field.count));
    }
    return SjisBytes(line, field.Position(n), field.length);
}

std::string FieldText(std::string_view line, const FieldLayout& field, int n) {
    return FromSjis(FieldBytes(line, field, n));
}

} // namespace pw

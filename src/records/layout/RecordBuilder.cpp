/*
 * Writes values into a fixed-length record line whose layout comes from the record id, checking
 * each value against its field before placing it. Every setter resolves the field and entry
 * through Entry, validates the value, then hands the bytes to Put. Put pads them to the field
 * width and overwrites the line at the entry's position. Any failure throws through Fail before
 * the line is changed.
 */
#include "records/layout/RecordBuilder.h"

#include "records/layout/RecordLayouts.h"
#include "text/Sjis.h"

#include <stdexcept>

namespace pw {

// Layout throws for an unknown id before the line is built. The line starts as all spaces, with
// the id in the first two bytes and CR LF in the last two.
RecordBuilder::RecordBuilder(std::string_view id) : layout_(&pw::Layout(id)), id_(id) {
    line_.assign(static_cast<size_t>(layout_->lineLength), ' ');
    line_.replace(0, 2, id_);
    line_.replace(line_.size() - 2, 2, "\r\n");
}

RecordBuilder& RecordBuilder::Set(std::string_view name, std::string_view utf8, int n) {
    const FieldLayout& field = Entry(name, n);
    bool exact = true;
    // ToSjis reports through exact whether every character converted.
    std::string sjis = ToSjis(utf8, &exact);
    if (!exact) {
        Fail(name, "\"" + std::string(utf8) + "\" holds a character that Shift-JIS cannot hold");
    }
    for (unsigned char c : sjis) {
        if (c < 0x20 || c == 0x7F) { // a CR or LF would split the line
            Fail(name, "control character " + std::to_string(c) + " in \"" + std::string(utf8) + "\"");
        }
    }
    // The limit is in Shift-JIS bytes, so a double-byte character takes two of the field's bytes.
    if (static_cast<int>(sjis.size()) > field.length) {
        Fail(name, "\"" + std::string(utf8) + "\" takes " + std::to_string(sjis.size()) +
                       " bytes, more than the field's " + std::to_string(field.length));
    }
    Put(field, n, sjis, false);
    return *this;
}

RecordBuilder& RecordBuilder::SetNum(std::string_view name, long long value, int n) {
    const FieldLayout& field = Entry(name, n);
    if (value < 0) {
        Fail(name, "negative number " + std::to_string(value));
    }
    // 42 in a four-byte field becomes "0042" through Put's zero padding.
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) > field.length) {
        Fail(name, digits + " has more than " + std::to_string(field.length) + " digits");
    }
    Put(field, n, digits, true);
    return *this;
}

RecordBuilder& RecordBuilder::SetRaw(std::string_view name, std::string_view bytes, int n) {
    const FieldLayout& field = Entry(name, n);
    if (static_cast<int>(bytes.size()) > field.length) {
        Fail(name,
             std::to_string(bytes.size()) + " bytes, more than the field's " + std::to_string(field.length));
    }
    Put(field, n, bytes, false);
    return *this;
}

const FieldLayout& RecordBuilder::Entry(std::string_view name, int n) const {
    const FieldLayout* field = FindField(*layout_, name);
    if (!field) {
        Fail(name, "no such field");
    }
    if (!field->HasEntry(n)) {
        Fail(name, "entry " + std::to_string(n) + " is outside 1.." + std::to_string(field->count));
    }
    return *field;
}

void RecordBuilder::Put(const FieldLayout& field, int n, std::string_view bytes, bool rightAlignZero) {
    std::string cell(static_cast<size_t>(field.length), rightAlignZero ? '0' : ' ');
    // at is where the value starts in the cell: 0 for left-aligned text, or length minus size for
    // numbers, so "42" in 4 bytes starts at 2. The setters have already checked that the bytes
    // fit.
    size_t at = rightAlignZero ? cell.size() - bytes.size() : 0;
    cell.replace(at, bytes.size(), bytes);
    // Position is 1-based: pos 12, stride 10 and entry 3 give byte 32, string index 31.
    line_.replace(static_cast<size_t>(field.Position(n) - 1), cell.size(), cell);
}

void RecordBuilder::Fail(std::string_view name, const std::string& what) const {
    throw std::invalid_argument(id_ + " record, field \"" + std::string(name) + "\": " + what);
}

} // namespace pw

/*
 * Implements run-time field lookup with one name-to-field hash map per layout in kRecordLayouts,
 * built once on first use. A layout outside that table is searched by a linear scan instead.
 */
#include "records/layout/RecordLayouts.h"

#include <array>
#include <iterator>
#include <unordered_map>

namespace pw {
namespace {

using NameIndex = std::unordered_map<std::string_view, const FieldLayout*>;
constexpr size_t kLayoutCount = std::size(kRecordLayouts);

std::array<NameIndex, kLayoutCount> BuildIndexes() {
    std::array<NameIndex, kLayoutCount> indexes;
    for (size_t i = 0; i < kLayoutCount; ++i) {
        const auto& fields = kRecordLayouts[i].fields;
        indexes[i].reserve(fields.size());
        for (const FieldLayout& field : fields) {
            indexes[i].emplace(field.name, &field); // the first of equal names wins
        }
    }
    return indexes;
}

} // namespace

namespace detail {

const FieldLayout* IndexedField(const RecordLayout& layout, std::string_view name) noexcept {
    // A static local, so the indexes are built on the first call only.
    static const std::array<NameIndex, kLayoutCount> indexes = BuildIndexes();
    const RecordLayout* first = std::begin(kRecordLayouts);
    // A layout inside kRecordLayouts uses the map at its own offset in the table. Any other
    // RecordLayout, such as a copy, is scanned in field order, which also returns the first match.
    if (&layout >= first && &layout < std::end(kRecordLayouts)) {
        const NameIndex& index = indexes[static_cast<size_t>(&layout - first)];
        auto it = index.find(name);
        return it == index.end() ? nullptr : it->second;
    }
    for (const FieldLayout& field : layout.fields) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

void ThrowUnknownRecord(std::string_view id) {
    throw std::invalid_argument("unknown JV-Data record id \"" + std::string(id) + "\"");
}

void ThrowUnknownField(std::string_view id, std::string_view name) {
    throw std::invalid_argument(std::string(id) + " record has no field \"" + std::string(name) + "\"");
}

} // namespace detail
} // namespace pw

#pragma once
// The layouts of all JV-Data record types the program reads or writes, and
// the lookup of a record's layout and of a field by its name.
//
// Readers look a field up once and keep it, at compile time where the name is
// fixed (a misspelt name then does not compile):
//     static constexpr const FieldLayout& kKyori = LayoutField("RA", "距離");
//     std::string kyori = FieldText(line, kKyori);

#include "records/layout/FieldLayout.h"
#include "records/layout/HorseLayouts.h"
#include "records/layout/NoticeLayouts.h"
#include "records/layout/OddsLayouts.h"
#include "records/layout/PersonLayouts.h"
#include "records/layout/RaceLayouts.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace pw {

inline constexpr RecordLayout kRecordLayouts[] = {
    {"RA", "レース詳細", 1272, kRaFields},
    {"SE", "馬毎レース情報", 555, kSeFields},
    {"HR", "払戻", 719, kHrFields},
    {"O1", "単複枠オッズ", 962, kO1Fields},
    {"O2", "馬連オッズ", 2042, kO2Fields},
    {"O3", "ワイドオッズ", 2654, kO3Fields},
    {"O4", "馬単オッズ", 4031, kO4Fields},
    {"O5", "3連複オッズ", 12293, kO5Fields},
    {"O6", "3連単オッズ", 83285, kO6Fields},
    {"DM", "タイム型データマイニング予想", 303, kDmFields},
    {"TM", "対戦型データマイニング予想", 141, kTmFields},
    {"WH", "馬体重", 847, kWhFields},
    {"AV", "出走取消・競走除外", 78, kAvFields},
    {"JC", "騎手変更", 161, kJcFields},
    {"TC", "発走時刻変更", 45, kTcFields},
    {"CC", "コース変更", 50, kCcFields},
    {"WE", "天候馬場状態", 42, kWeFields},
    {"UM", "競走馬マスタ", 1609, kUmFields},
    {"CK", "出走別着度数", 6870, kCkFields},
    {"HN", "繁殖馬マスタ", 251, kHnFields},
    {"KS", "騎手マスタ", 4173, kKsFields},
    {"CH", "調教師マスタ", 3862, kChFields},
    {"BR", "生産者マスタ", 545, kBrFields},
    {"BN", "馬主マスタ", 477, kBnFields},
    {"TK", "特別登録馬", 21657, kTkFields},
    {"H1", "票数1", 28955, kH1Fields},
    {"H6", "票数6(3連単)", 102890, kH6Fields},
    {"HY", "馬名の意味由来", 123, kHyFields},
    {"JG", "競走馬除外情報", 80, kJgFields},
};

namespace detail {
// Run-time lookup through a name index built on first use.
const FieldLayout* IndexedField(const RecordLayout& layout, std::string_view name) noexcept;
[[noreturn]] void ThrowUnknownRecord(std::string_view id);
[[noreturn]] void ThrowUnknownField(std::string_view id, std::string_view name);
} // namespace detail

// The layout of a record id, or nullptr when the id is not one of the table.
constexpr const RecordLayout* FindLayout(std::string_view id) noexcept {
    for (const RecordLayout& layout : kRecordLayouts) {
        if (layout.id == id) {
            return &layout;
        }
    }
    return nullptr;
}

// The field of a layout by its name, or nullptr.
constexpr const FieldLayout* FindField(const RecordLayout& layout, std::string_view name) noexcept {
    if (std::is_constant_evaluated()) {
        for (const FieldLayout& field : layout.fields) {
            if (field.name == name) {
                return &field;
            }
        }
        return nullptr;
    }
    return detail::IndexedField(layout, name);
}

constexpr const FieldLayout* FindField(std::string_view id, std::string_view name) noexcept {
    const RecordLayout* layout = FindLayout(id);
    return layout ? FindField(*layout, name) : nullptr;
}

// As FindLayout and FindField, but an unknown id or name throws
// std::invalid_argument naming them.
constexpr const RecordLayout& Layout(std::string_view id) {
    const RecordLayout* layout = FindLayout(id);
    if (!layout) {
        detail::ThrowUnknownRecord(id);
    }
    return *layout;
}

constexpr const FieldLayout& LayoutField(std::string_view id, std::string_view name) {
    const FieldLayout* field = FindField(Layout(id), name);
    if (!field) {
        detail::ThrowUnknownField(id, name);
    }
    return *field;
}

// The length of a record line of this id, CR LF included; 0 for an id that
// is not one of the table.
constexpr int ExpectedLength(std::string_view id) noexcept {
    const RecordLayout* layout = FindLayout(id);
    return layout ? layout->lineLength : 0;
}

// True when a record line (CR LF included) has the length its record id
// calls for. A damaged record, or one of an unknown id, gives false.
constexpr bool HasExpectedLength(std::string_view line) noexcept {
    return line.size() >= 2 && static_cast<int>(line.size()) == ExpectedLength(line.substr(0, 2));
}

} // namespace pw

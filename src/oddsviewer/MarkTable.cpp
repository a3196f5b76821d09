/*
 * Keeps three mark groups, each a flag per horse number with a running count. Set changes a flag
 * only when its state differs, so each count always equals the number of set flags in its group.
 */
#include "oddsviewer/MarkTable.h"

namespace pw {

std::string_view MarkTable::MarkText(int group) {
    static constexpr std::string_view marks[kGroups] = {"◎", "○", "△"};
    // A group outside 0..kGroups-1 gives an empty view.
    return group >= 0 && group < kGroups ? marks[group] : std::string_view();
}

bool MarkTable::Valid(int group, int h) {
    // Horse numbers run from 1 to kMaxHorse and index the flags directly.
    return group >= 0 && group < kGroups && h >= 1 && h <= kMaxHorse;
}

bool MarkTable::Marked(int group, int h) const {
    return Valid(group, h) && marks_[static_cast<size_t>(group)][static_cast<size_t>(h)];
}

int MarkTable::Count(int group) const {
    return group >= 0 && group < kGroups ? counts_[static_cast<size_t>(group)] : 0;
}

void MarkTable::Set(int group, int h, bool marked) {
    // Setting a flag to the state it already has returns early, so the count is not moved twice.
    if (!Valid(group, h) || Marked(group, h) == marked) {
        return;
    }
    marks_[static_cast<size_t>(group)][static_cast<size_t>(h)] = marked;
    counts_[static_cast<size_t>(group)] += marked ? 1 : -1;
}

bool MarkTable::Toggle(int group, int h) {
    Set(group, h, !Marked(group, h));
    // Returns the flag's new state.
    return Marked(group, h);
}

void MarkTable::Clear() {
    marks_ = {};
    counts_ = {};
}

} // namespace pw

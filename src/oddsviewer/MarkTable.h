#pragma once
// MarkTable: the horses the user marked ◎ (group 0, the "1着" column), ○
// (group 1, "2着") and △ (group 2, "3着") in the odds viewer, with the number
// marked per group.

#include <array>
#include <string_view>

namespace pw {

class MarkTable {
public:
    static constexpr int kGroups = 3;
    static constexpr int kMaxHorse = 28;

    // The mark of group g: "◎", "○", "△".
    static std::string_view MarkText(int group);

    // Whether horse h is marked in group g.
    bool Marked(int group, int h) const;
    // The number of horses marked in group g.
    int Count(int group) const;
    // Toggles horse h in group g and tells whether it is marked now. A group
    // or horse outside the table changes nothing (false).
    bool Toggle(int group, int h);
    void Set(int group, int h, bool marked);
    void Clear();

private:
    static bool Valid(int group, int h);
    std::array<std::array<bool, kMaxHorse + 1>, kGroups> marks_{};
    std::array<int, kGroups> counts_{};
};

} // namespace pw

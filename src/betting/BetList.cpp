/*
 * Builds and holds the bet list. BetKaime adds one row per bet: it turns numbers into whole
 * numbers, sorts those of unordered bet types, and sets the amount from the stake. BET_Tuika walks
 * a suggestion grid, adding cells through AddCell and whitening each one handled. BetList owns the
 * ListView and routes adding, clearing and reading through Changed, which calls every registered
 * watcher in order of registration.
 */
#include "betting/BetList.h"

#include "betting/BetFiles.h"
#include "prediction/NumberFormat.h"
#include "text/FixedText.h"
#include "text/Val.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pw {
namespace {

// A number of the list: the whole value as text, without leading zeros.
std::string Whole(std::string_view text) {
    // Truncates toward zero: "3.7" gives "3".
    return NumberText(std::trunc(Val(text)));
}

} // namespace

void SetupBetList(ListView& list) {
    constexpr auto Centre = TextAlignment::Centre;
    constexpr auto Right = TextAlignment::Right;
    // The first column is the row's item text (the place); the rest are subitems, so column c sits
    // at sub[c - 1] in Add.
    list.SetColumns({{"馬場", 1200},
                     {"発走", 600, Centre},
                     {"式別", 800, Centre},
                     {"軸", 600, Centre},
                     {"相1", 500, Centre},
                     {"相2", 500, Centre},
                     {"オッズ", 1000, Right},
                     {"金額", 1000, Right}});
    list.SetCheckBoxes(true);
}

bool IsStakeEntry(std::string_view text) {
    // Digits only, no sign or separators; the empty text also passes.
    return text.size() <= kMaxStakeDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int NumbersOfType(std::string_view type) {
    if (type == BetType::Tan || type == BetType::Fuk) {
        return 1;
    }
    if (type == BetType::Wak || type == BetType::Uma || type == BetType::Wide || type == BetType::Tan2) {
        return 2;
    }
    if (type == BetType::Fuk3 || type == BetType::Tan3) {
        return 3;
    }
    // An unknown type needs 0 numbers, which Add skips.
    return 0;
}

std::string BetTotals(const ListView& list) {
    if (list.Empty()) {
        return {};
    }
    double sum = 0;
    for (size_t i = 0; i < list.Count(); ++i) {
        sum += Val(list.Text(i, BetColumn::Amount));
    }
    return FixRight(NumberText(static_cast<double>(list.Count())), 4) + "枚 " +
           FixRight(FormatNumber(sum, "#,#00"), 9) + "円";
}

BetKaime::BetKaime(ListView& list, Messages& messages, std::string money)
    : list_(list), messages_(messages), money_(std::move(money)) {}

BetKaime::Result BetKaime::Add(std::string_view place, std::string_view race, std::string_view type,
                               std::string_view first, std::string_view second, std::string_view third,
                               std::string_view odds) {
    // Checked first so a full list stops the caller's loop through Result::Full.
    if (list_.Count() >= kMaxBets) {
        messages_.Show(kBetLimitMessage, MessageIcon::Error);
        return Result::Full;
    }
    // A race of 0, or text Val reads as 0, is skipped.
    if (Val(race) == 0) {
        return Result::Skipped;
    }
    const int needed = NumbersOfType(type);
    std::array<double, 3> n = {std::trunc(Val(first)), std::trunc(Val(second)), std::trunc(Val(third))};
    // Only the numbers the type needs must be nonzero; the third is ignored for two-number types.
    if (needed == 0 || std::any_of(n.begin(), n.begin() + needed, [](double v) { return v == 0; })) {
        return Result::Skipped;
    }
    // Unordered types are sorted (馬連 5-3 becomes 3-5; 3連複 sorts all three); 馬単 and 3連単 keep their
    // order.
    if (type == BetType::Wak || type == BetType::Uma || type == BetType::Wide) {
        std::sort(n.begin(), n.begin() + 2);
    } else if (type == BetType::Fuk3) {
        std::sort(n.begin(), n.end());
    }
    std::vector<std::string> sub(BetColumn::Count - 1);
    sub[BetColumn::Race - 1] = Whole(race);
    sub[BetColumn::Type - 1] = std::string(type);
    for (int k = 0; k < needed; ++k) {
        sub[static_cast<size_t>(BetColumn::First - 1 + k)] = NumberText(n[static_cast<size_t>(k)]);
    }
    sub[BetColumn::Odds - 1] = std::string(odds);
    // The stake is held in hundreds of yen: "5" gives "500".
    sub[BetColumn::Amount - 1] = money_ + "00";
    list_.Add(std::string(place), std::move(sub));
    return Result::Added;
}

bool BetKaime::AddCell(Grid& grid, int row, int col, std::string_view place, std::string_view race,
                       int& added) {
    // The numbers of a cell: the two brackets for 枠連, horse B first for
    // the exacta B→A, else the two horses.
    int a = 1, b = 2;
    if (col == 7) {
        a = 8;
        b = 9;
    } else if (col == 6) {
        a = 2;
        b = 1;
    }
    Result r =
        Add(place, race, grid.Text(0, col), grid.Text(row, a), grid.Text(row, b), "", grid.Text(row, col));
    if (r == Result::Full) {
        return false;
    }
    added += r == Result::Added ? 1 : 0;
    // A cell turns white once handled, whether added or skipped; a full list leaves it unchanged.
    grid.SetBackColour(row, col, Colours::White);
    return true;
}

int BetKaime::BET_Tuika(int index, Grid& suggestions, std::string_view baba, std::string_view race,
                        std::string_view yobi) {
    const std::string place = std::string(baba) + "(" + std::string(yobi) + ")";
    const std::string raceText = Whole(race);
    int added = 0;
    // index runs 0 to 5, and the grid needs at least 10 columns because AddCell reads columns 8
    // and 9.
    if (index < 0 || index > 5 || suggestions.Cols() < 10) {
        return 0;
    }
    if (index == 0) {
        for (const CellRef& cell : suggestions.PickedCells(3, 7)) {
            if (!AddCell(suggestions, cell.row, cell.col, place, raceText, added)) {
                break;
            }
        }
        return added;
    }
    // index 1 to 5 maps to columns 7 down to 3; every non-fixed row of that column is added, so
    // index 1 takes the bracket column.
    const int col = 8 - index;
    for (int row = suggestions.FixedRows(); row < suggestions.Rows(); ++row) {
        if (!AddCell(suggestions, row, col, place, raceText, added)) {
            break;
        }
    }
    return added;
}

BetList::BetList(const std::string& stake) : stake_(stake) {
    SetupBetList(rows_);
}

int BetList::Add(Messages& messages, const std::function<int(BetKaime&)>& add) {
    BetKaime kaime(rows_, messages, stake_);
    const int added = add(kaime);
    // Watchers are told even when nothing was added.
    Changed();
    return added;
}

int BetList::AddSuggestions(Messages& messages, int kind, Grid& suggestions, std::string_view baba,
                            std::string_view race, std::string_view yobi) {
    return Add(messages,
               [&](BetKaime& kaime) { return kaime.BET_Tuika(kind, suggestions, baba, race, yobi); });
}

void BetList::Clear() {
    rows_.Clear();
    Changed();
}

std::string BetList::Save(const std::string& betDir, const std::string& date) const {
    return SaveBetList(rows_, betDir, date);
}

std::size_t BetList::Read(StatusBar& status, const std::string& path, bool keepRows,
                          std::vector<RefusedBetLine>& refused) {
    const std::size_t added = ReadBetFile(rows_, status, path, keepRows, refused);
    Changed();
    return added;
}

int BetList::Watch(std::function<void()> changed) {
    // Ids start at 1 and are never reused, so an old id cannot remove a newer watcher.
    watchers_.emplace_back(++lastWatcher_, std::move(changed));
    return lastWatcher_;
}

void BetList::Unwatch(int watcher) {
    std::erase_if(watchers_, [watcher](const auto& w) { return w.first == watcher; });
}

void BetList::Changed() {
    // A watcher may stop watching when told.
    const auto watchers = watchers_;
    // Iterating a copy means a watcher removed during this loop is still called this once.
    for (const auto& [id, changed] : watchers) {
        changed();
    }
}

} // namespace pw

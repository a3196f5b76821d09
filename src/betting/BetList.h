#pragma once
// The bet list shown in the main window's bet tab: one row per single ticket
// with its place, race, bet type, numbers, odds and stake, at most 2,700
// rows. Rows are added one at a time from the race card's suggestion grid and
// the odds viewer (BetKaime) or read from bet files (KaimeYomi). BetList owns
// the program's one list with these operations.

#include "betting/KaimeYomi.h"
#include "controls/Grid.h"
#include "controls/ListView.h"
#include "controls/StatusBar.h"
#include "text/Messages.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pw {

inline constexpr std::size_t kMaxBets = 2700;
inline constexpr std::string_view kBetLimitMessage = "最高２，７００件です。";

// Columns of the bet list; the item's text (column 0) is the place label.
namespace BetColumn {
inline constexpr int Place = 0;
inline constexpr int Race = 1;
inline constexpr int Type = 2;
inline constexpr int First = 3;
inline constexpr int Second = 4;
inline constexpr int Third = 5;
inline constexpr int Odds = 6;
inline constexpr int Amount = 7;
inline constexpr int Mode = 9;  // selection mode read from a bet file
inline constexpr int Time = 10; // time read from a bet file, or "自動"
inline constexpr int Count = 11;
} // namespace BetColumn

// The eight bet types as the list writes them.
namespace BetType {
inline constexpr std::string_view Tan = "単勝";
inline constexpr std::string_view Fuk = "複勝";
inline constexpr std::string_view Wak = "枠連";
inline constexpr std::string_view Uma = "馬連";
inline constexpr std::string_view Wide = "ワイド";
inline constexpr std::string_view Tan2 = "馬単";
inline constexpr std::string_view Fuk3 = "３連複";
inline constexpr std::string_view Tan3 = "３連単";
} // namespace BetType

// The highest stake in yen a bet may have: the ".bet" file holds eight
// digits.
inline constexpr double kMaxBetAmount = 99'999'999;

// The stake box holds the stake setting in hundreds of yen, which the list
// writes out in yen; so that the file can hold every stake, the box takes
// whole numbers of at most six digits.
inline constexpr int kMaxStakeDigits = 6;

// The list's columns: check boxes; "馬場", "発走", "式別", "軸", "相1",
// "相2", "オッズ", "金額".
void SetupBetList(ListView& list);

// Whether the stake box may hold the text as typed: nothing, or one to six
// digits.
bool IsStakeEntry(std::string_view text);

// How many numbers a bet of the type names (1, 2 or 3); 0 for another text.
int NumbersOfType(std::string_view type);

// Status-bar panel 5 of the bet tab: the row count and the sum of the
// stakes, "  12枚     1,200円"; empty for an empty list.
std::string BetTotals(const ListView& list);

// Adds bets one row at a time, with the stake setting as every row's stake.
class BetKaime {
public:
    enum class Result { Added, Skipped, Full };

    // money: the stake setting (hundreds of yen).
    BetKaime(ListView& list, Messages& messages, std::string money);

    // Adds one row: place label, race number, bet type, the numbers and the
    // odds text. A full list shows "最高２，７００件です。" and adds nothing;
    // a race "0", a missing required number or an unknown bet type add
    // nothing. The numbers are put in the order of the bet type.
    Result Add(std::string_view place, std::string_view race, std::string_view type, std::string_view first,
               std::string_view second, std::string_view third, std::string_view odds);

    // The six add buttons of the race card: index 0 adds the picked (cyan)
    // odds cells of columns 3 to 7 of the suggestion grid, 1..5 a whole
    // odds column (枠連, 馬単 B→A, 馬単 A→B, ワイド, 馬連). Added cells turn
    // white. Stops at the first row refused for a full list, so the message
    // shows once. Returns the number of rows added.
    int BET_Tuika(int index, Grid& suggestions, std::string_view baba, std::string_view race,
                  std::string_view yobi);

private:
    bool AddCell(Grid& grid, int row, int col, std::string_view place, std::string_view race, int& added);

    ListView& list_;
    Messages& messages_;
    std::string money_;
};

// The program's bet list with its operations. The windows that add to it,
// save it or read into it hold a reference to it; those that show it watch
// it and draw it again after each change.
class BetList {
public:
    // stake: the stake setting (hundreds of yen), read at every add; it
    // outlives the list.
    explicit BetList(const std::string& stake);
    BetList(std::string&&) = delete;

    // The rows, laid out by SetupBetList.
    const ListView& Rows() const { return rows_; }
    ListView& Rows() { return rows_; }

    // Adds rows through a BetKaime over the list with the stake setting (a
    // full list shows its message through `messages`), then tells the
    // watchers. Returns what add returns, the rows added.
    int Add(Messages& messages, const std::function<int(BetKaime&)>& add);
    // The six add buttons of the race card (BetKaime::BET_Tuika).
    int AddSuggestions(Messages& messages, int kind, Grid& suggestions, std::string_view baba,
                       std::string_view race, std::string_view yobi);
    // "新規": empties the list.
    void Clear();
    // "保存": the list as the next ".bet" file of the day (yyyymmdd) in the
    // Bet folder (SaveBetList); "" for an empty list.
    std::string Save(const std::string& betDir, const std::string& date) const;
    // "追加" (keepRows) and "開く": reads a bet file into the list
    // (ReadBetFile), listing the refused lines.
    std::size_t Read(StatusBar& status, const std::string& path, bool keepRows,
                     std::vector<RefusedBetLine>& refused);

    // Calls `changed` after every change of the list until Unwatch is given
    // the returned number.
    int Watch(std::function<void()> changed);
    void Unwatch(int watcher);

private:
    void Changed();

    ListView rows_;
    const std::string& stake_;
    std::vector<std::pair<int, std::function<void()>>> watchers_;
    int lastWatcher_ = 0;
};

} // namespace pw

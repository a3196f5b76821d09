#pragma once
// The reader of bet files: the list's own fixed-width ".bet" files and
// free-form bet notes, space-separated (".bet") or comma-separated (".csv"),
// with abbreviations for tracks and bet types and with box, formation and
// multi notation expanded into single tickets.

#include "controls/ListView.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// One single ticket read from a file. Numbers are texts, empty when unused.
struct ParsedBet {
    std::string track;
    std::string weekday; // "日" .. "土" when the file names the date
    std::string race;    // the race token without its final "R"
    std::string type;
    std::string first, second, third;
    std::string odds;
    std::string amount;
    std::string time; // "hh:mm" or "自動"
    std::string mode; // "人気別", "単勝別", "複勝L別", "複勝H別", "Dﾏｲﾆﾝｸﾞ"
    friend bool operator==(const ParsedBet&, const ParsedBet&) = default;
};

// A line of a bet file whose bets were refused, and why: a number outside
// the range of its bet type (horses 1..18, brackets 1..8 for "枠連"), or an
// amount the ".bet" file cannot hold (more than eight digits of yen).
struct RefusedBetLine {
    enum class Why { Number, Amount };
    int line = 0; // 1-based line of the file
    Why why = Why::Number;
    std::string value; // the number or the amount as the line writes it
    int highest = 18;  // for a number: the highest of its bet type
    friend bool operator==(const RefusedBetLine&, const RefusedBetLine&) = default;
};

// The canonical word of a token (upper-cased, half-width): a track, a bet
// type or a mode; any other token is returned unchanged.
std::string CanonicalToken(std::string_view token);

// The separator of a bet file by the end of its name: ' ' for "bet", ','
// for "csv" (in any case); nothing for any other file.
std::optional<char> BetFileSeparator(std::string_view path);

class KaimeYomi {
public:
    // The bets of a file's lines (UTF-8 text), at most 2,700. Lines end in
    // CR, LF or CR LF. A line naming a number outside its bet type's range or
    // an amount too large for the file gives no bets and is listed in
    // Refused(). Expanding stops at 2,700 bets, whatever a line asks for.
    std::vector<ParsedBet> Read(std::string_view text, char separator);
    // The lines the last reading refused, in file order.
    const std::vector<RefusedBetLine>& Refused() const { return refused_; }

    // Reads the file (CP932) and puts its bets into the list: the list is
    // cleared first unless keepRows, and never grows beyond 2,700 rows. A
    // file that cannot be read adds nothing. Returns the rows added.
    std::size_t Input_Bet_Csv(ListView& list, const std::string& path, char separator, bool keepRows);

    // The list row of a bet, the item's text first.
    static std::vector<std::string> RowOf(const ParsedBet& bet);

private:
    void ReadLine(std::string_view line, char separator);
    void ClassifyToken(const std::string& token);
    void Expand();
    void Push(std::string first, std::string second = {}, std::string third = {});
    bool Full() const;
    void Refuse(RefusedBetLine::Why why, std::string value, int highest = 0);

    // Carried from line to line.
    std::string track_, race_, type_, mode_, time_;
    std::string year_, month_, kai_, day_, weekday_;
    // Reset for every line.
    std::string numbers_, odds_, amount_;
    std::string strayHorse_; // a win or place horse above 18, when no other is named
    std::vector<ParsedBet> bets_;
    std::vector<RefusedBetLine> refused_;
    int line_ = 0; // the line being read, 1-based
};

} // namespace pw

/*
 * Turns bet-file text into single tickets and list rows. Read walks the text line by line and
 * ReadLine normalises each line, splits it on the separator and passes each token, after
 * CanonicalToken maps abbreviations, to ClassifyToken. ClassifyToken updates the track, date,
 * race, type, mode and time carried from line to line, and the numbers, odds and amount that each
 * line resets. Expand then turns the line's numbers into tickets through Push, which stops at
 * kMaxBets, or records the line through Refuse. Input_Bet_Csv reads a CP932 file, runs Read and
 * adds each bet's RowOf to the list.
 */
#include "betting/KaimeYomi.h"

#include "betting/BetList.h"
#include "text/FileIO.h"
#include "text/HalfWidth.h"
#include "text/Sjis.h"
#include "text/Val.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

namespace pw {
namespace {

// In this mode a line's number is a popularity rank, not a horse, so the horse range checks are
// skipped and the row keeps a single number.
constexpr std::string_view kRankMode = "人気別";

// Built once, on first use, as a map from every accepted spelling to its canonical word; the
// transparent std::less<> lets find take a string_view without building a string.
const std::map<std::string, std::string, std::less<>>& Synonyms() {
    static const std::map<std::string, std::string, std::less<>> table = [] {
        const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
            {"札幌", {"札幌", "札", "S", "SP"}},
            {"函館", {"函館", "函", "H", "HK"}},
            {"福島", {"福島", "福", "FK"}},
            {"新潟", {"新潟", "新", "N", "NG"}},
            {"東京", {"東京", "東", "TK"}},
            {"中山", {"中山", "中", "NK"}},
            {"中京", {"中京", "名", "C", "CK"}},
            {"京都", {"京都", "京", "K", "KT"}},
            {"阪神", {"阪神", "阪", "HN"}},
            {"小倉", {"小倉", "小", "KK", "KR", "CR"}},
            {"単勝", {"単勝", "単", "T"}},
            {"複勝", {"複勝", "複", "F"}},
            {"枠連", {"枠連", "枠複", "枠", "W"}},
            {"馬連", {"馬連", "馬複", "馬", "U"}},
            {"ワイド", {"拡馬", "拡", "ﾜｲﾄﾞ", "ﾜ", "WA", "WIDE", "WD", "WI"}},
            {"馬単", {"馬単", "UT"}},
            {"３連複", {"3連複", "三連複", "ﾄﾘﾌﾟﾙ", "ﾄ", "TRIPLE", "TR", "SF"}},
            {"３連単", {"3連単", "三連単", "ｽﾄﾚｰﾄ", "ｽ", "STRAIGHT", "ST"}},
            {"人気別", {"人気別", "NO"}},
            {"単勝別", {"単勝別", "TO"}},
            {"複勝L別", {"複勝L別", "FL"}},
            {"複勝H別", {"複勝H別", "FH"}},
            {"Dﾏｲﾆﾝｸﾞ", {"Dﾏｲﾆﾝｸﾞ", "DM"}},
        };
        std::map<std::string, std::string, std::less<>> t;
        for (const auto& [canonical, accepted] : groups) {
            for (const std::string& a : accepted) {
                // The spellings are half-width and upper-case because ReadLine converts each line
                // that way before tokens are looked up.
                t[a] = canonical;
            }
        }
        return t;
    }();
    return table;
}

// Only canonical names are listed here, because abbreviations such as "札" or "TK" have already
// been mapped by CanonicalToken.
bool IsTrack(std::string_view w) {
    static const std::string_view tracks[] = {"札幌", "函館", "福島", "新潟", "東京",
                                              "中山", "中京", "京都", "阪神", "小倉"};
    return std::find(std::begin(tracks), std::end(tracks), w) != std::end(tracks);
}

bool IsMode(std::string_view w) {
    return w == "人気別" || w == "単勝別" || w == "複勝L別" || w == "複勝H別" || w == "Dﾏｲﾆﾝｸﾞ";
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool Contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// An all-blank text gives an empty view; for example "  5 \r" gives "5".
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// How many combinations of the bet type 18 runners have: the highest
// popularity rank of the type.
int Combinations(std::string_view type) {
    if (type == BetType::Wak) {
        return 36;
    }
    if (type == BetType::Uma || type == BetType::Wide) {
        return 153;
    }
    if (type == BetType::Tan2) {
        return 306;
    }
    if (type == BetType::Fuk3) {
        return 816;
    }
    if (type == BetType::Tan3) {
        return 4896;
    }
    // 単勝, 複勝 and other texts give 0, so the rank test in ClassifyToken never takes a token for
    // them; a win or place rank reaches the numbers only through the 1..18 test.
    return 0;
}

// Empty parts are kept, so "1--2" split on "-=" gives "1", "", "2", and a text with no separator
// gives one part; callers must skip empty parts.
std::vector<std::string_view> Split(std::string_view s, std::string_view separators) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find_first_of(separators, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// The short weekday name of a date, "" for no date. Years below 100 are
// read as 2000-2029 and 1930-1999.
std::string WeekdayOf(double year, double month, double day) {
    using namespace std::chrono;
    int y = static_cast<int>(year);
    // Two-digit years are widened: 24 becomes 2024 and 95 becomes 1995.
    if (y >= 0 && y < 30) {
        y += 2000;
    } else if (y >= 30 && y < 100) {
        y += 1900;
    }
    if (month < 1 || month > 12 || day < 1 || day > 31 || y < 1 || y > 9999) {
        return {};
    }
    year_month_day ymd{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day))};
    // ok() rejects days that the month does not have, such as 30 in month 2, which then give "".
    if (!ymd.ok()) {
        return {};
    }
    static const char* const names[] = {"日", "月", "火", "水", "木", "金", "土"};
    // c_encoding counts from Sunday as 0, which is why the names begin with "日".
    return names[weekday(sys_days(ymd)).c_encoding()];
}

std::string Num(int n) {
    return std::to_string(n);
}

} // namespace

// Numbers, odds and amounts are not in the table, so they come back unchanged and ClassifyToken
// reads them by their form.
std::string CanonicalToken(std::string_view token) {
    const auto& t = Synonyms();
    auto it = t.find(token);
    return it == t.end() ? std::string(token) : it->second;
}

std::optional<char> BetFileSeparator(std::string_view path) {
    std::string lower(path);
    // Only ASCII letters are lowered, so ".BET", ".Bet" and ".bet" all match; any name ending in
    // those three letters matches, with or without a dot.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (EndsWith(lower, "bet")) {
        return ' ';
    }
    if (EndsWith(lower, "csv")) {
        return ',';
    }
    return std::nullopt;
}

std::vector<ParsedBet> KaimeYomi::Read(std::string_view text, char separator) {
    *this = KaimeYomi();
    size_t start = 0;
    while (start <= text.size() && !Full()) {
        // Lines end in CR LF, LF or CR alike.
        const size_t end = text.find_first_of("\r\n", start);
        ++line_;
        ReadLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                 separator);
        if (end == std::string_view::npos) {
            break;
        }
        // CR LF counts as one line end, and a lone CR or LF counts as one too; for example
        // "A\r\nB\n" reads two lines, A and B.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        // Without this stop, a final line end would be followed by an extra empty line that still
        // counts in line_.
        if (start == text.size()) {
            break; // the last line ended like the others
        }
    }
    return std::move(bets_);
}

void KaimeYomi::ReadLine(std::string_view rawLine, char separator) {
    // The line is made half-width and upper-case before splitting, so synonyms, the "R" test and
    // the type words all match one form.
    std::string line(Trim(ToUpperAscii(ToHalfWidth(Trim(rawLine)))));
    numbers_.clear();
    odds_.clear();
    amount_.clear();
    strayHorse_.clear();
    // Any "R" in the line clears the carried time and mode, including an R inside a type word such
    // as "TRIPLE" or "STRAIGHT".
    if (Contains(line, "R")) {
        time_.clear();
        mode_.clear();
    }
    // Empty tokens are skipped, so doubled separators and blank fields have no effect.
    for (std::string_view part : Split(line, std::string_view(&separator, 1))) {
        std::string_view token = Trim(part);
        if (!token.empty()) {
            ClassifyToken(CanonicalToken(token));
        }
    }
    // The weekday is recomputed on every line where year, month and day are all known; otherwise
    // the previous weekday is kept.
    if (!year_.empty() && !month_.empty() && !day_.empty()) {
        weekday_ = WeekdayOf(Val(year_), Val(month_), Val(day_));
    }
    Expand();
    // A stray horse is refused only when the line named no valid number. For example, "単勝 25 1000"
    // leaves numbers_ empty and strayHorse_ "25", and 1000 is not taken as an amount because it
    // comes with no number, so the line is refused with the highest set to 18.
    if (numbers_.empty() && !strayHorse_.empty()) {
        Refuse(RefusedBetLine::Why::Number, strayHorse_, 18);
    }
}

void KaimeYomi::ClassifyToken(const std::string& token) {
    // Naming a track starts a new race context, so a race and a type must follow before any
    // numbers count.
    if (IsTrack(token)) {
        track_ = token;
        race_.clear();
        type_.clear();
        return;
    }
    if (NumbersOfType(token) > 0) {
        type_ = token;
        return;
    }
    if (IsMode(token)) {
        mode_ = token;
        return;
    }
    if (token == "自動" || token == "AUTO") {
        time_ = "自動";
        return;
    }
    // A new year clears the month, day and 回, so a date is built again from its parts.
    if (EndsWith(token, "年")) {
        year_ = NumberText(Val(token));
        month_.clear();
        day_.clear();
        kai_.clear();
        return;
    }
    if (EndsWith(token, "月")) {
        month_ = NumberText(Val(token));
        return;
    }
    if (EndsWith(token, "回")) {
        kai_ = NumberText(Val(token));
        return;
    }
    if (EndsWith(token, "日")) {
        // A 日 token counts only after a month, and not once both a day and a 回 are held; after 5月
        // 3回 8日, a later 2日 is ignored.
        if (!month_.empty() && (day_.empty() || kai_.empty())) {
            day_ = NumberText(Val(token));
        }
        return;
    }
    // For example "11R" gives race "11"; the type is cleared, so each race needs its type named
    // again. Because tokens are mapped first, "TR", "KR" and "CR" arrive as 3連複 or 小倉 and are
    // never read as races.
    if (EndsWith(token, "R")) {
        race_ = token.substr(0, token.size() - 1);
        type_.clear();
        return;
    }
    // Odds, times, numbers and amounts are ignored until a track, a race and a type are all on
    // record.
    if (track_.empty() || race_.empty() || type_.empty()) {
        return;
    }
    const bool dot = Contains(token, "."), colon = Contains(token, ":");
    const double value = Val(token);
    // A dotted token such as "12.5" is read as odds and a token with a colon such as "15:40" as a
    // time, and only when nonzero; either way it can never become numbers or an amount.
    if (dot || colon) {
        if (dot && value != 0) {
            odds_ = token;
        } else if (colon && value != 0) {
            time_ = token;
        }
        return;
    }
    // A later horse on the same line replaces an earlier one.
    if ((type_ == BetType::Tan || type_ == BetType::Fuk) && value >= 1 && value <= 18) {
        numbers_ = token;
        return;
    }
    if ((type_ == BetType::Tan || type_ == BetType::Fuk) && mode_ != kRankMode && numbers_.empty() &&
        value > 18 && value < 100 && value == std::trunc(value) && strayHorse_.empty()) {
        strayHorse_ = token; // too high for a horse, too low for an amount
    }
    // In rank mode only the first number-like token is taken as a rank; later tokens of 100 or
    // more then count as the amount.
    const bool rank = mode_ == kRankMode && numbers_.empty();
    // "1-2-3" and "3=5" count as joined numbers, but "-5" and "5-" do not.
    const bool joined = (Contains(token, "-") || Contains(token, "=")) && token.front() != '-' &&
                        token.front() != '=' && token.back() != '-' && token.back() != '=';
    if (!rank && joined) {
        numbers_ = token;
        return;
    }
    // A rank must lie within the type's number of combinations; for 馬連 that is 1 to 153.
    if (rank && value > 0 && value <= Combinations(type_)) {
        numbers_ = token;
        return;
    }
    // The stake is cut to whole hundreds, so 1250 becomes 1200; it counts only after the numbers,
    // so a stake written before them is ignored.
    if (value >= 100 && !numbers_.empty()) {
        amount_ = NumberText(std::floor(value / 100) * 100);
    }
}

bool KaimeYomi::Full() const {
    return bets_.size() >= kMaxBets;
}

void KaimeYomi::Push(std::string first, std::string second, std::string third) {
    if (Full()) {
        return;
    }
    // Each ticket takes a copy of the line's context: track, weekday, race, type, odds, amount,
    // time and mode.
    bets_.push_back({track_, weekday_, race_, type_, std::move(first), std::move(second), std::move(third),
                     odds_, amount_, time_, mode_});
}

void KaimeYomi::Refuse(RefusedBetLine::Why why, std::string value, int highest) {
    // The refusal records the line being read, so the line number follows the file.
    refused_.push_back({line_, why, std::move(value), highest});
}

void KaimeYomi::Expand() {
    // A line missing any of the five gives neither bets nor a refusal.
    if (track_.empty() || race_.empty() || type_.empty() || numbers_.empty() || amount_.empty()) {
        return;
    }
    const std::string& t = numbers_;
    const bool dash = Contains(t, "-"), equals = Contains(t, "=");
    // Numbers holding "A", or mixing "-" and "=", are left unexpanded, with no refusal.
    if (Contains(t, "A") || (dash && equals)) {
        return;
    }
    if (Val(amount_) > kMaxBetAmount) {
        Refuse(RefusedBetLine::Why::Amount, amount_);
        return;
    }
    const bool rank = mode_ == kRankMode;
    // For 枠連 the range is 1 to 8; for every other type it is 1 to 18.
    const int highest = type_ == BetType::Wak ? 8 : 18;
    // "=" asks for every order, but only 馬単 and 3連単 have orders to expand.
    const bool multi = (type_ == BetType::Tan2 || type_ == BetType::Tan3) && equals;
    const bool formation = Contains(t, ",");
    std::vector<int> L;
    std::string outOfRange;
    auto add = [&](std::string_view part) {
        // Values are truncated, and zero values are skipped. The first number outside the range is
        // kept for the refusal, and rank mode has no range check.
        double v = std::trunc(Val(part));
        if (v == 0) {
            return;
        }
        if (!rank && (v < 1 || v > highest)) {
            if (outOfRange.empty()) {
                outOfRange = Trim(part);
            }
            return;
        }
        // Values of a million or more are dropped, which keeps the cast to int in range.
        if (std::abs(v) < 1e6) {
            L.push_back(static_cast<int>(v));
        }
    };
    // In a formation, the first comma-part is split on "-" and "=" and each later part is taken
    // whole; "1-2,5,7" gives the list 1, 2, 5, 7.
    if (formation) {
        std::vector<std::string_view> parts = Split(t, ",");
        for (std::string_view p : Split(parts[0], "-=")) {
            add(p);
        }
        for (size_t k = 1; k < parts.size(); ++k) {
            add(parts[k]);
        }
    } else {
        for (std::string_view p : Split(t, "-=")) {
            add(p);
        }
    }
    if (!outOfRange.empty()) {
        // One bad number refuses the whole line; 枠連 "1-9" is refused with 9 and a highest of 8.
        Refuse(RefusedBetLine::Why::Number, outOfRange, highest);
        return;
    }
    const size_t n = L.size();
    if (type_ == BetType::Tan || type_ == BetType::Fuk || rank) {
        // With a dash, each number gets its own ticket, so 単勝 "1-3-5" gives 1, 3 and 5; otherwise
        // the whole text is one number.
        if (dash) {
            for (int v : L) {
                Push(Num(v));
            }
        } else {
            Push(NumberText(Val(t)));
        }
        return;
    }
    // Boxes and formations stop at the list's limit: a line of hundreds of
    // numbers asks for millions of tickets, of which only the first 2,700
    // are ever kept.
    const bool trio = type_ == BetType::Fuk3, trifecta = type_ == BetType::Tan3;
    // 3連複 is unordered, so its three numbers are stored in ascending order.
    auto sorted3 = [this](int a, int b, int c) {
        int v[3] = {a, b, c};
        std::sort(v, v + 3);
        Push(Num(v[0]), Num(v[1]), Num(v[2]));
    };
    if (!formation) {
        // Positions i, j (and k) in list order; with multi every order.
        for (size_t i = 0; i < n && !Full(); ++i) {
            for (size_t j = multi ? 0 : i + 1; j < n && !Full(); ++j) {
                if (j == i) {
                    continue;
                }
                if (!trio && !trifecta) {
                    Push(Num(L[i]), Num(L[j]));
                    continue;
                }
                const bool anyOrder = trifecta && multi;
                for (size_t k = anyOrder ? 0 : j + 1; k < n && !Full(); ++k) {
                    if (k == i || k == j) {
                        continue;
                    }
                    if (trio) {
                        sorted3(L[i], L[j], L[k]);
                    } else {
                        Push(Num(L[i]), Num(L[j]), Num(L[k]));
                    }
                }
            }
        }
        return;
    }
    // The first two numbers are the axis and each later number is the third. For 3連単 with "=",
    // "1=2,5" gives 1-2-5, 2-1-5, 5-1-2 and 5-2-1.
    if (trio || trifecta) {
        for (size_t k = 2; k < n && !Full(); ++k) {
            if (trio) {
                sorted3(L[0], L[1], L[k]);
            } else if (!multi) {
                Push(Num(L[0]), Num(L[1]), Num(L[k]));
            } else {
                Push(Num(L[0]), Num(L[1]), Num(L[k]));
                Push(Num(L[1]), Num(L[0]), Num(L[k]));
                Push(Num(L[k]), Num(L[0]), Num(L[1]));
                Push(Num(L[k]), Num(L[1]), Num(L[0]));
            }
        }
        return;
    }
    // The first number is paired with each later one, and "=" adds the reverse; 馬単 "3=5,7" gives
    // 3-5, 5-3, 3-7 and 7-3.
    for (size_t k = 1; k < n && !Full(); ++k) {
        Push(Num(L[0]), Num(L[k]));
        if (multi) {
            Push(Num(L[k]), Num(L[0]));
        }
    }
}

std::vector<std::string> KaimeYomi::RowOf(const ParsedBet& bet) {
    std::vector<std::string> row(BetColumn::Count);
    row[BetColumn::Place] = bet.track;
    static const std::string_view days[] = {"月", "火", "水", "木", "金", "土", "日"};
    // The weekday is shown only when it begins with a day name, so "東京" with "日" becomes "東京(日)".
    for (std::string_view d : days) {
        if (bet.weekday.starts_with(d)) {
            row[BetColumn::Place] += "(" + bet.weekday + ")";
            break;
        }
    }
    row[BetColumn::Race] = bet.race;
    row[BetColumn::Type] = bet.type;
    if (bet.type == BetType::Tan || bet.type == BetType::Fuk || bet.mode == kRankMode) {
        row[BetColumn::First] = bet.first;
    } else {
        // 3連複 and 3連単 fill three number columns and the other types fill two, each number
        // truncated to a whole number.
        const int count = (bet.type == BetType::Fuk3 || bet.type == BetType::Tan3) ? 3 : 2;
        const std::string* numbers[] = {&bet.first, &bet.second, &bet.third};
        for (int k = 0; k < count; ++k) {
            row[static_cast<size_t>(BetColumn::First + k)] = NumberText(std::trunc(Val(*numbers[k])));
        }
    }
    row[BetColumn::Odds] = bet.odds;
    row[BetColumn::Amount] = bet.amount;
    row[BetColumn::Mode] = bet.mode;
    row[BetColumn::Time] = bet.time;
    return row;
}

std::size_t KaimeYomi::Input_Bet_Csv(ListView& list, const std::string& path, char separator, bool keepRows) {
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        // An unreadable file leaves the list untouched, even when keepRows is false.
        return 0;
    }
    std::vector<ParsedBet> bets = Read(FromSjis(*bytes), separator);
    // A file with no bets also leaves the list as it was, without clearing it.
    if (bets.empty()) {
        return 0;
    }
    if (!keepRows) {
        list.Clear();
    }
    // min keeps the subtraction from wrapping when the list already holds the limit; with 2,600
    // rows and 300 bets, 100 rows are added.
    const size_t room = kMaxBets - std::min(kMaxBets, list.Count());
    const size_t take = std::min(room, bets.size());
    for (size_t i = 0; i < take; ++i) {
        std::vector<std::string> row = RowOf(bets[i]);
        // Column 0 is the item's text, so it is taken out and the rest become the subitems.
        std::string text = std::move(row[0]);
        row.erase(row.begin());
        list.Add(std::move(text), std::move(row));
    }
    return take;
}

} // namespace pw

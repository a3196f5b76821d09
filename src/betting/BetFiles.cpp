/*
 * Handles the bet list's ".bet" files. SaveBetList builds one fixed-width line per row with
 * BetFileLine, converts the text to CP932 and writes it atomically to the name NextBetFileName
 * picks from the day's existing files. ReadBetFile hands a file to KaimeYomi, then shows the
 * totals and returns the refused lines, which RefusedLinesMessage turns into text. ListedDate and
 * BetOpenFilters supply the date and the filters of the open-file dialog.
 */
#include "betting/BetFiles.h"

#include "betting/BetList.h"
#include "betting/KaimeYomi.h"
#include "prediction/NumberFormat.h"
#include "text/Digits.h"
#include "text/FileIO.h"
#include "text/FixedText.h"
#include "text/Sjis.h"
#include "text/Val.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace pw {
namespace {

std::string Spaces(int n) {
    return std::string(static_cast<size_t>(n), ' ');
}

std::string Two(const std::string& text) {
    // Val then "00": "7" gives "07".
    return FormatNumber(Val(text), "00");
}

// The first n characters of a UTF-8 text.
std::string FirstChars(std::string_view s, int n) {
    // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx): "東京競馬" with n = 2 keeps 6
    // bytes; an n past the end keeps the whole text.
    size_t i = 0;
    for (int k = 0; k < n && i < s.size(); ++k) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) {
            ++i;
        }
    }
    return std::string(s.substr(0, i));
}

bool IsBetName(const std::string& name, const std::string& day) {
    // 12 = yymmdd (6) + NN (2) + ".bet" (4). Only the prefix and the extension are checked, the
    // extension case-insensitively, so ".BET" counts too.
    if (name.size() != 12 || !name.starts_with(day)) {
        return false;
    }
    std::string ext = name.substr(8);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".bet";
}

} // namespace

std::optional<std::string> ListedDate(const ListView& meetings) {
    std::optional<std::string> first;
    for (size_t i = 0; i < meetings.Count(); ++i) {
        std::string day = meetings.Text(i, 0);
        // "yyyy/mm/dd" becomes yyyymmdd; equal-length digit strings compare in date order, and
        // rows of any other length are ignored.
        day.erase(std::remove(day.begin(), day.end(), '/'), day.end());
        if (day.size() == 8 && (!first || day < *first)) {
            first = day;
        }
    }
    return first;
}

std::string BetFileLine(const ListView& list, std::size_t row) {
    auto col = [&](int c) -> const std::string& { return list.Text(row, c); };
    const std::string& type = col(BetColumn::Type);
    const std::string& time = col(BetColumn::Time);
    const std::string& mode = col(BetColumn::Mode);
    std::string line = FirstChars(col(BetColumn::Place), 2) + " ";
    line += FixNum(col(BetColumn::Race), 2) + "R  ";
    line += FixLeft(type, 8);
    // The time field is always 6 wide: blank, "  AUTO" for 自動, or the time right-aligned.
    line += time.empty() ? Spaces(6) : time == "自動" ? "  AUTO" : FixRight(time, 6);
    line += (mode.empty() || mode == "馬番別") ? Spaces(10) : FixLeft(mode, 8) + "  ";
    const std::string a = Two(col(BetColumn::First)), b = Two(col(BetColumn::Second)),
                      c = Two(col(BetColumn::Third));
    // The numbers field is 8 wide: "07" plus 6 spaces for one number, " 3-5" plus 4 spaces for
    // brackets (unpadded), "03-05" plus 3 spaces for pairs, "03-05-12" for triples.
    if (mode == "人気別" || type == BetType::Tan || type == BetType::Fuk) {
        line += a + Spaces(6);
    } else if (type == BetType::Wak) {
        line += " " + NumberText(Val(col(BetColumn::First))) + "-" + NumberText(Val(col(BetColumn::Second))) +
                Spaces(4);
    } else if (type == BetType::Uma || type == BetType::Wide || type == BetType::Tan2) {
        line += a + "-" + b + Spaces(3);
    } else {
        line += a + "-" + b + "-" + c;
    }
    line += FixRight(FormatNumber(Val(col(BetColumn::Odds)), "0.0"), 8);
    line += FixNum(col(BetColumn::Amount), 8);
    return line;
}

std::string NextBetFileName(const std::string& betDir, const std::string& date) {
    namespace fs = std::filesystem;
    // yymmdd is characters 2 to 7 of yyyymmdd; a shorter date is used as it stands.
    const std::string day = date.size() >= 8 ? date.substr(2, 6) : date;
    int count = 0;
    std::error_code ec;
    // Stops quietly at the first error, so a missing folder counts 0.
    for (fs::directory_iterator it(betDir, ec), end; !ec && it != end; it.increment(ec)) {
        count += IsBetName(it->path().filename().string(), day) ? 1 : 0;
    }
    // betDir is joined without a separator, so it must end with one. With the day's files 01 and
    // 03 present, the count is 2; 03 is taken, so 04 is returned.
    for (int nn = count + 1;; ++nn) {
        std::string path = betDir + day + FormatNumber(nn, "00") + ".bet";
        if (!fs::exists(path, ec)) {
            return path;
        }
    }
}

std::string SaveBetList(const ListView& list, const std::string& betDir, const std::string& date) {
    if (list.Empty()) {
        // An empty list writes nothing and returns before the date is checked.
        return {};
    }
    // The date is checked before anything touches the disk.
    if (!IsDigits(date, 8)) {
        throw std::invalid_argument("the date \"" + date + "\" of the bet file is not yyyymmdd");
    }
    std::string text;
    for (size_t i = 0; i < list.Count(); ++i) {
        text += BetFileLine(list, i) + "\r\n";
    }
    std::error_code ec;
    // Errors are ignored here; an unwritable folder shows up as the throw from the write below.
    std::filesystem::create_directories(betDir, ec);
    RemoveLeftoverTemporaries(betDir);
    std::string path = NextBetFileName(betDir, date);
    WriteFileAtomically(path, ToSjis(text));
    return path;
}

void ShowBetTotals(const ListView& list, StatusBar& status) {
    status.SetText(5, BetTotals(list));
}

std::size_t ReadBetFile(ListView& list, StatusBar& status, const std::string& path, bool keepRows) {
    std::vector<RefusedBetLine> refused;
    return ReadBetFile(list, status, path, keepRows, refused);
}

std::size_t ReadBetFile(ListView& list, StatusBar& status, const std::string& path, bool keepRows,
                        std::vector<RefusedBetLine>& refused) {
    std::size_t added = 0;
    refused.clear();
    // A name BetFileSeparator does not accept, or an empty path, skips reading; the totals below
    // are refreshed either way.
    if (std::optional<char> separator = BetFileSeparator(path); separator && !path.empty()) {
        status.SetText(1, "BET読込中。。。");
        KaimeYomi reader;
        added = reader.Input_Bet_Csv(list, path, *separator, keepRows);
        refused = reader.Refused();
        status.SetText(1, "開催");
    }
    ShowBetTotals(list, status);
    return added;
}

std::string RefusedLinesMessage(const std::string& path, const std::vector<RefusedBetLine>& refused) {
    // Names at most ten lines: with 13 refused, ten are listed, then "ほか 3 行".
    constexpr size_t kNamed = 10;
    std::string text = "次の行の買目は読み込みませんでした。\n" + path;
    for (size_t i = 0; i < refused.size() && i < kNamed; ++i) {
        const RefusedBetLine& r = refused[i];
        text += "\n" + std::to_string(r.line) + "行目: ";
        if (r.why == RefusedBetLine::Why::Amount) {
            text += "金額 " + r.value + "円は 8 桁を超えます";
        } else {
            // A highest value of 8 marks a bracket number; any other highest value a horse number.
            text += (r.highest == 8 ? "枠番 " : "馬番 ") + r.value + " は 1～" + std::to_string(r.highest) +
                    " の範囲外です";
        }
    }
    if (refused.size() > kNamed) {
        text += "\nほか " + std::to_string(refused.size() - kNamed) + " 行";
    }
    return text;
}

std::vector<FileFilter> BetOpenFilters(const std::string& dayYymmdd, const std::string& monthYymm) {
    return {
        {"当日ﾌｧｲﾙ (" + dayYymmdd + "*.bet)", dayYymmdd + "*.bet"},
        {"当月ﾌｧｲﾙ (" + monthYymm + "*.bet)", monthYymm + "*.bet"},
        {"全てのﾌｧｲﾙ (*.*)", "*"},
    };
}

} // namespace pw

/*
 * Builds the payout list window's day list and grid from the payout files "HR" + key + ".txt" in
 * the race data folder. PayDays lists a year's files through PayFiles and reduces their sorted
 * names to distinct days. FillPayGrid looks up one day's files by key, opens each through vPay,
 * and writes three rows per race. FillPayGrid only sets the row count, so it relies on the 22
 * columns, headers and widths that PreparePayGrid sets up.
 */
#include "betting/PayList.h"

#include "records/Pay.h"
#include "records/StorePaths.h"
#include "text/Digits.h"
#include "text/HalfWidth.h"
#include "text/Val.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace pw {
namespace {

struct PayColumn {
    const char* header;
    int width;
    Alignment alignment;
};

constexpr Alignment C = Alignment::CentreBottom;
constexpr Alignment R = Alignment::RightBottom;

// The start-time column comes first. After it, each bet type has a centred combination column
// followed by its right-aligned payout column. Place and wide take two pairs each, so one
// three-row block can show more than three of their entries.
const PayColumn kColumns[22] = {
    {"発走", 900, C},  {"単勝", 600, C},
    {"配当", 800, R},  {"複勝", 600, C},
    {"配当", 800, R},  {"複勝", 600, C},
    {"配当", 800, R},  {"枠連", 800, C},
    {"配当", 900, R},  {"馬連", 800, C},
    {"配当", 900, R},  {"馬単", 800, C},
    {"配当", 1200, R}, {"ワイド", 800, C},
    {"配当", 900, R},  {"ワイド", 800, C},
    {"配当", 900, R},  {"３連複", 1000, C},
    {"配当", 1200, R}, {"３連単", 1000, C},
    {"配当", 1200, R}, {"返還", 1500, Alignment::LeftBottom},
};

// The payout file names (without ".txt") of the JRA tracks whose names
// begin with "HR" + prefix, sorted ascending.
std::vector<std::string> PayFiles(const std::string& denDir, const std::string& prefix) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(denDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // An 18-byte name is "HR" + a 12-character key + ".txt", and the stem is its first 14
        // bytes. The track is read from stem bytes 10-11. A key that is not all digits yields "0",
        // so stoi never sees letters, and that file is dropped.
        if (name.size() != 18 || !name.starts_with("HR" + prefix) || !name.ends_with(".txt")) {
            continue;
        }
        std::string stem = name.substr(0, 14);
        int track = std::stoi(IsDigits(stem.substr(2), 12) ? stem.substr(10, 2) : "0");
        if (track >= 1 && track <= 10) {
            names.push_back(std::move(stem));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

void PreparePayGrid(Grid& grid) {
    grid.Resize(1, 22);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.Clear();
    grid.SetGridFontSize(10.5);
    grid.SetSelectionColour(Colours::Blue);
    for (int c = 0; c < 22; ++c) {
        grid.SetText(0, c, kColumns[c].header);
        grid.SetColWidth(c, kColumns[c].width);
        grid.SetColAlignment(c, kColumns[c].alignment);
        grid.SetFixedAlignment(c, Alignment::CentreBottom);
        grid.SetFontSize(0, c, 10);
    }
}

std::optional<std::vector<std::string>> PayDays(const std::string& denDir, std::string_view yearText) {
    // Val reads the half-width form, so full-width digits in the year box count. Text that is not
    // a number reads as 0 and, like years below 1986, gives nullopt.
    const double year = Val(ToHalfWidth(yearText));
    if (year < 1986 || year > 9999) {
        return std::nullopt;
    }
    std::vector<std::string> days;
    for (const std::string& name : PayFiles(denDir, std::to_string(static_cast<int>(year)))) {
        // The first 8 key characters are the day. The names are sorted, so files of one day are
        // adjacent, and comparing with the last kept day is enough to list each day once.
        std::string day = name.substr(2, 8);
        if (days.empty() || days.back() != day) {
            days.push_back(std::move(day));
        }
    }
    return days;
}

std::string StepYear(std::string_view yearText, int delta) {
    std::string half = ToHalfWidth(yearText);
    size_t b = half.find_first_not_of(' ');
    // Text whose first non-space character is not a digit is returned unchanged. Otherwise the
    // whole-number part is stepped: "2024" with delta -1 gives "2023", and decimals are dropped.
    if (b == std::string::npos || half[b] < '0' || half[b] > '9') {
        return std::string(yearText);
    }
    return std::to_string(static_cast<long long>(std::trunc(Val(half))) + delta);
}

int FillPayGrid(Grid& grid, const std::string& denDir, const std::string& day) {
    // The day's payout files are looked up by the names a day can have, so
    // the cost follows the day, not the size of the folder.
    static const std::vector<std::string_view> kJraTracks = {"01", "02", "03", "04", "05",
                                                             "06", "07", "08", "09", "10"};
    std::vector<std::string> names;
    for (const std::string& key : DayFileKeys(denDir, "HR", day, kJraTracks)) {
        names.push_back("HR" + key);
    }
    const int n = static_cast<int>(names.size());
    // Shrinking to the header row first discards the old data rows before the grid is sized to
    // 3n+1. For example, 12 races give 37 rows.
    grid.SetRows(1);
    grid.SetRows(3 * n + 1);
    vPay pay(denDir);
    for (int k = 1; k <= n; ++k) {
        pay.Jv_Open(names[static_cast<size_t>(k - 1)]);
        if (!pay.File()) {
            continue;
        }
        // Race k occupies rows 3k-2 to 3k, with its label in the first of them. For example, k = 2
        // uses rows 4-6 and is labelled in row 4.
        grid.SetText(3 * k - 2, 0, pay.Baba() + pay.Race() + "R");
        for (int j = 1; j <= 3; ++j) {
            const int row = 3 * (k - 1) + j;
            const std::string cells[22] = {
                "",
                pay.Tan(j),
                pay.TanPay(j),
                pay.Fuk(j),
                pay.FukPay(j),
                j <= 2 ? pay.Fuk(j + 3) : "",
                j <= 2 ? pay.FukPay(j + 3) : "",
                pay.Wak(j),
                pay.WakPay(j),
                pay.Uma(j),
                pay.UmaPay(j),
                pay.Tan2(j),
                pay.Tan2Pay(j),
                pay.Wide(j),
                pay.WidePay(j),
                pay.Wide(j + 3),
                pay.WidePay(j + 3),
                pay.Fuk3(j),
                pay.Fuk3Pay(j),
                pay.Tan3(j),
                pay.Tan3Pay(j),
                pay.Henkan(j),
            };
            for (int c = 1; c < 22; ++c) {
                // An unused entry may carry a zero payout; it shows empty
                // like its combination.
                const bool unusedPayout = c >= 2 && c <= 20 && c % 2 == 0 && cells[c - 1].empty();
                grid.SetText(row, c, unusedPayout ? "" : cells[c]);
            }
            // Only even-numbered races up to the 48th are shaded. Later blocks keep the grid's
            // default colour.
            if (k % 2 == 0 && k <= 48) {
                for (int c = 0; c < 22; ++c) {
                    grid.SetBackColour(row, c, Colours::PaleCyan);
                }
            }
        }
    }
    // The first data row becomes current when any race rows exist; otherwise the header row does.
    grid.SetCurrentCell(grid.Rows() > 1 ? 1 : 0, 0);
    return n;
}

} // namespace pw

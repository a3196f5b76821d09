/*
 * Sets up the main window's prediction grid and turns the date and version texts that its rows and
 * summaries show into fixed forms. DateDigits is the shared parser: it trims spaces, splits at "/"
 * or "-", and checks each part with Digits and with ranges. MonthDayText builds on its eight-digit
 * result.
 */
#include "prediction/PredictionGrid.h"

#include "text/FixedText.h"
#include "text/TwoDigits.h"

#include <array>
#include <charconv>
#include <vector>

namespace pw {
namespace {

// The array is sized by PredictionColumn::Count and holds one caption per column in grid order;
// both PredictionCaption and SetupPredictionGrid read it.
constexpr std::array<std::string_view, PredictionColumn::Count> Captions = {
    "開催日", "馬場",   "RACE",   "本題",   "本紙１", "本紙２",    "本紙３", "本紙４",
    "本紙５", "本紙６", "穴党１", "穴党２", "穴党３", "穴党４",    "穴党５", "穴党６",
    "馬単",   "馬連",   "ワイド", "ワイド", "ワイド", "開催レース"};

// Splits a text at the separators; empty parts are kept.
std::vector<std::string_view> SplitDate(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        // Both "/" and "-" separate parts, and empty parts are kept, so "2024//5" gives three
        // parts whose empty middle part Digits rejects.
        if (i == text.size() || text[i] == '/' || text[i] == '-') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::optional<int> Digits(std::string_view part) {
    if (part.empty() || part.size() > 4) {
        return std::nullopt;
    }
    int value = 0;
    // from_chars must consume the whole part, so "3a" is not accepted as a number.
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc() || end != part.data() + part.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void SetupPredictionGrid(Grid& grid) {
    grid.Resize(1, PredictionColumn::Count);
    grid.Clear();
    grid.SetFixedRows(1);
    for (int col = 0; col < PredictionColumn::Count; ++col) {
        grid.SetText(0, col, std::string(Captions[static_cast<size_t>(col)]));
    }
    grid.SetCurrentCell(0, 0);
}

std::string_view PredictionCaption(int col) {
    if (col < 0 || col >= PredictionColumn::Count) {
        return {};
    }
    return Captions[static_cast<size_t>(col)];
}

bool PredictionGridEmpty(const Grid& grid) {
    return grid.Rows() <= 1;
}

std::optional<std::string> DateDigits(std::string_view date) {
    std::string_view text = date;
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    std::optional<int> y, m, d;
    auto parts = SplitDate(text);
    // With separators, the year must be four characters and the month and day at most two each;
    // "2024-03-05" gives 2024, 3 and 5.
    if (parts.size() == 3 && parts[0].size() == 4) {
        y = Digits(parts[0]);
        m = parts[1].size() <= 2 ? Digits(parts[1]) : std::nullopt;
        d = parts[2].size() <= 2 ? Digits(parts[2]) : std::nullopt;
    } else if (parts.size() == 1 && text.size() == 8) {
        y = Digits(text.substr(0, 4));
        m = Digits(text.substr(4, 2));
        d = Digits(text.substr(6, 2));
    }
    // Month 1..12 and day 1..31 are the only range checks.
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) {
        return std::nullopt;
    }
    return FixNum(*y, 4) + TwoDigits(*m) + TwoDigits(*d);
}

std::string MonthDayText(std::string_view date) {
    auto digits = DateDigits(date);
    if (!digits) {
        return {};
    }
    // Positions 4 and 6 hold the month and day in the eight-digit form.
    return digits->substr(4, 2) + "/" + digits->substr(6, 2);
}

std::string SummaryVersion(std::string_view version) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t i = 0; i <= version.size(); ++i) {
        if (i == version.size() || version[i] == '.') {
            fields.push_back(version.substr(start, i - start));
            start = i + 1;
        }
    }
    // The split loop always pushes at least one field, so fields[0] exists even for ""; fields
    // after the third are dropped, and "3" gives "3.".
    std::string out(fields[0]);
    out += ".";
    if (fields.size() > 1) {
        out += fields[1];
    }
    if (fields.size() > 2) {
        out += fields[2];
    }
    return out;
}

} // namespace pw

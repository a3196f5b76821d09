/*
 * Sets up and fills the race-card grids: the odds card, the silks grid, and the mining list and
 * chart. Each Setup function fixes the column order that the matching Fill function writes by
 * index, so the two must change together. The fill functions need the den reader's file; without
 * it they return before touching the grid, and with it they empty the grid to its header and give
 * it one row per runner. The chart places each runner's silks picture, or a text mark when there
 * is none, in a band column chosen by its forecast gap to the race's reference forecast.
 */
#include "oddsviewer/RaceCardPanels.h"

#include "oddsviewer/OddsRace.h"
#include "oddsviewer/ViewText.h"
#include "oddsviewer/ViewerGrids.h"
#include "text/Digits.h"
#include "text/HalfWidth.h"
#include "text/Val.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace pw {
namespace {

constexpr double kSmallFont = 9;
constexpr std::string_view kScratched = "ﾄﾘｹｼ";
constexpr int kSilksRowHeight = 600;
// Chart columns: 6 is the G column, 7 is the first band (0.2～) and 22 is the Over column.
constexpr int kFirstBand = 7;
constexpr int kOver = 22;
constexpr int kGapColumn = 6;

constexpr Colour kTurf = Colours::LightGreen;               // 芝
constexpr Colour kSand = Colour::FromRgb(0xFF, 0xC0, 0x80); // サ
constexpr Colour kJump = Colour::FromRgb(0x80, 0xFF, 0x80); // 障

void Paint(Grid& grid, int row, int col, std::optional<Colour> colour) {
    if (colour) {
        grid.SetBackColour(row, col, *colour);
    }
}

void BracketCell(Grid& grid, int row, int col, std::string text, const RaceHorse& horse) {
    grid.SetText(row, col, std::move(text));
    grid.SetBackColour(row, col, horse.bracketBack);
    grid.SetForeColour(row, col, horse.bracketFore);
}

void SmallText(Grid& grid, int row, int col, std::string text) {
    grid.SetText(row, col, std::move(text));
    grid.SetFontSize(row, col, kSmallFont);
}

// The grid emptied to its header and given one data row per runner.
void StartRows(Grid& grid, int runners) {
    EmptyToHeader(grid);
    grid.SetRows(runners + 1);
}

// The market popularity columns 10 to 12 of each runner, each only when its
// odds are loaded; without quinella odds the bracket popularity goes to 10.
void FillMarketColumns(const OddsRace& race, Grid& grid) {
    const RaceReaders& r = race.Readers();
    // Paints before writing, and only when a colour exists, so a cell otherwise keeps the colour
    // it had.
    auto put = [&grid](int h, int col, std::string text) {
        Paint(grid, h, col, RankTextColour(text));
        grid.SetText(h, col, std::move(text));
    };
    for (int h = 1; h <= race.Runners(); ++h) {
        const int bracket = race.Horse(h).bracket;
        if (r.wak.File() && !r.wak.UmaOdds() && bracket >= 1) {
            put(h, 10, r.wak.WakNinki(bracket));
        }
        // The uma rank overwrites column 10's bracket popularity when that reader has a file.
        if (r.uma.File()) {
            put(h, 10, std::to_string(r.uma.Rank(h)));
        }
        if (r.wide.File()) {
            put(h, 11, std::to_string(r.wide.Rank(h)));
        }
        if (r.tan.File()) {
            put(h, 12, std::to_string(r.tan.Rank(h)));
        }
    }
}

// Hundredths shown as seconds with two decimals: -15 gives "-0.15".
std::string GapText(long long hundredths) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(hundredths) / 100.0);
    return buf;
}

// The three-place colour of a text, white for any other text.
Colour PlaceOrWhite(std::string_view text) {
    return FinishColour(text).value_or(Colours::White);
}

// Rank "1" gets three arrows, "2" gets two, and any other rank gets one.
std::string MiningMark(const std::string& rank) {
    return rank == "1" ? "＜＜＜" : rank == "2" ? "＜＜" : "＜";
}

} // namespace

void SetupOddsCardGrid(Grid& grid) {
    constexpr auto C = Alignment::CentreBottom;
    constexpr auto L = Alignment::LeftBottom;
    constexpr auto R = Alignment::RightBottom;
    // Nineteen columns, 0 to 18, in the order FillOddsCard writes by index.
    static constexpr ColumnSpec cols[] = {
        {"枠", 400, C},    {"馬", 400, C},    {"着", 400, C},    {"馬名", 2000, L},  {"勝負服", 700, C},
        {"単勝", 800, R},  {"複勝L", 800, R}, {"複勝H", 800, R}, {"単勝", 500, C},   {"複勝", 500, C},
        {"馬連", 500, C},  {"ワ", 500, C},    {"馬単", 500, C},  {"馬体", 700, C},   {"増減", 500, C},
        {"騎手", 1200, C}, {"見習", 500, C},  {"斤量", 700, C},  {"調教師", 1200, C}};
    SetupGrid(grid, cols);
}

void SetupSilksGrid(Grid& grid) {
    constexpr auto C = Alignment::CentreCentre;
    constexpr auto L = Alignment::LeftCentre;
    static constexpr ColumnSpec cols[] = {
        {"馬", 400, C}, {"馬名", 2000, L}, {"服", 800, C}, {"馬主", 2000, L}};
    SetupGrid(grid, cols);
}

void SetupMiningList(Grid& grid) {
    constexpr auto C = Alignment::CentreCentre;
    static constexpr ColumnSpec cols[] = {{"馬", 360, C},     {"馬名", 1300, Alignment::LeftCentre},
                                          {"ＤＭ", 500, C},   {"タイム", 900, C},
                                          {"誤差＋", 700, C}, {"誤差－", 700, C}};
    SetupGrid(grid, cols);
}

void SetupMiningChart(Grid& grid) {
    constexpr auto C = Alignment::CentreCentre;
    static constexpr ColumnSpec cols[] = {{"No", 400, C},
                                          {"馬名", 1800, Alignment::LeftCentre},
                                          {"秒差", 600, Alignment::RightCentre},
                                          {"ＤＭ", 470, C},
                                          {"人気", 470, C},
                                          {"着順", 470, C},
                                          {"G", 700, C},
                                          {"0.2～", 700, C},
                                          {"0.4～", 700, C},
                                          {"0.6～", 700, C},
                                          {"0.8～", 700, C},
                                          {"1.0～", 700, C},
                                          {"1.2～", 700, C},
                                          {"1.4～", 700, C},
                                          {"1.6～", 700, C},
                                          {"1.8～", 700, C},
                                          {"2.0～", 700, C},
                                          {"2.2～", 700, C},
                                          {"2.4～", 700, C},
                                          {"2.6～", 700, C},
                                          {"2.8～", 700, C},
                                          {"3.0～", 700, C},
                                          {"Over", 700, C}};
    SetupGrid(grid, cols);
    // The band columns from G to Over get left-aligned fixed cells.
    for (int col = kGapColumn; col <= kOver; ++col) {
        grid.SetFixedAlignment(col, Alignment::LeftCentre);
    }
}

// Only a single digit from 1 to 5 gets a colour, so "10" or empty text gets none.
std::optional<Colour> RankTextColour(std::string_view position) {
    if (position.size() != 1 || position[0] < '1' || position[0] > '5') {
        return std::nullopt;
    }
    return RankColour(position[0] - '0');
}

std::string SilksPicture(const std::string& denDir, std::string_view ownerCode) {
    // Only an owner code of digits may name the picture's file.
    if (!IsDigits(ownerCode)) {
        return {};
    }
    // denDir is joined as it stands, so it must end in a separator. The error_code overload turns
    // a failed check into an empty result rather than an exception.
    const std::string path = denDir + "RCOV/BN" + std::string(ownerCode) + ".bmp";
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

void FillOddsCard(const OddsRace& race, Grid& grid) {
    if (!race.Readers().den.File()) {
        return;
    }
    const int n = race.Runners();
    StartRows(grid, n);
    FillMarketColumns(race, grid);
    for (int h = 1; h <= n; ++h) {
        const RaceHorse& horse = race.Horse(h);
        BracketCell(grid, h, 0, horse.bracket > 0 ? std::to_string(horse.bracket) : std::string(), horse);
        grid.SetText(h, 1, std::to_string(h));
        grid.SetText(h, 2, horse.finish);
        SmallText(grid, h, 3, horse.name);
        grid.SetText(h, 5, horse.winOdds);
        grid.SetText(h, 6, horse.placeLow);
        grid.SetText(h, 7, horse.placeHigh);
        grid.SetPicture(h, 4, SilksPicture(race.DenDir(), horse.ownerCode));
        // A zero or scratched popularity with some abnormality text puts that text in column 5,
        // the scratched text in columns 6 and 7, and 消 in columns 8 to 12, overwriting the market
        // ranks written above. With empty abnormality text nothing replaces them.
        if (horse.winPopularity != "0" && horse.winPopularity != kScratched) {
            grid.SetText(h, 8, horse.winPopularity);
            grid.SetText(h, 9, horse.placePopularity);
        } else if (!TrimText(horse.abnormality).empty()) {
            grid.SetText(h, 5, horse.abnormality);
            grid.SetText(h, 6, std::string(kScratched));
            grid.SetText(h, 7, std::string(kScratched));
            for (int col = 8; col <= 12; ++col) {
                grid.SetText(h, col, "消");
            }
        }
        grid.SetText(h, 13, horse.bodyWeight);
        grid.SetText(h, 14, horse.weightChange);
        SmallText(grid, h, 15, horse.jockey);
        grid.SetText(h, 16, horse.apprentice);
        grid.SetText(h, 17, horse.weightCarried);
        SmallText(grid, h, 18, horse.trainer);
        for (int col = 1; col <= 3; ++col) {
            Paint(grid, h, col, FinishColour(horse.finish));
        }
        Paint(grid, h, 8, RankTextColour(horse.winPopularity));
        Paint(grid, h, 9, RankTextColour(horse.placePopularity));
    }
    grid.SetCurrentCell(0, 0);
}

void FillSilksGrid(const OddsRace& race, Grid& grid) {
    if (!race.Readers().den.File()) {
        return;
    }
    const int n = race.Runners();
    StartRows(grid, n);
    for (int h = 1; h <= n; ++h) {
        const RaceHorse& horse = race.Horse(h);
        grid.SetRowHeight(h, kSilksRowHeight);
        BracketCell(grid, h, 0, std::to_string(h), horse);
        // Two lines: the name, then the sex, age and coat.
        SmallText(grid, h, 1, horse.name + "\r\n" + horse.sex + std::to_string(horse.age) + " " + horse.coat);
        grid.SetPicture(h, 2, SilksPicture(race.DenDir(), horse.ownerCode));
        SmallText(grid, h, 3, horse.owner);
    }
    grid.SetCurrentCell(0, 0);
}

// A gap of up to 0.04 s goes to G, 0.05 to 0.20 to the first band, and 0.21 to 3.00 to column 6
// plus the gap over 20 rounded up. Negative gaps and gaps over 3.00 go to Over. A gap of 35 gives
// (35 + 19) / 20 = 2, column 8, and 300 gives column 21.
int MiningBandColumn(long long hundredths) {
    if (hundredths < 0 || hundredths > 300) {
        return kOver;
    }
    if (hundredths <= 4) {
        return kGapColumn;
    }
    if (hundredths <= 20) {
        return kFirstBand;
    }
    // 0.2(k - 1) + 0.01 to 0.2k seconds give column 6 + k.
    return kGapColumn + static_cast<int>((hundredths + 19) / 20);
}

bool FillMiningPanels(const OddsRace& race, Grid& list, Grid& chart) {
    const RaceReaders& r = race.Readers();
    // Results mode applies when den reports DataKubunSei. The panels need den plus either dmt or
    // results.
    const bool results = r.den.File() && r.den.DataKubunSei();
    if (!r.den.File() || (!r.dmt.File() && !results)) {
        return false;
    }
    const int n = race.Runners();
    StartRows(list, n);
    StartRows(chart, n);
    chart.SetText(0, kGapColumn, results ? "確定Ｇ" : r.dmt.DataKubunTEXT() + "Ｇ");
    const std::string surface = r.den.TrackRyaku();
    // Any other surface text keeps the chart's current default background.
    if (surface == "芝") {
        chart.SetDefaultBackColour(kTurf);
    } else if (surface == "ダ") {
        chart.SetDefaultBackColour(Colours::ButtonFace);
    } else if (surface == "サ") {
        chart.SetDefaultBackColour(kSand);
    } else if (surface == "障") {
        chart.SetDefaultBackColour(kJump);
    }
    const std::string& reference = race.ReferenceForecast();
    for (int h = 1; h <= n; ++h) {
        const RaceHorse& horse = race.Horse(h);

        BracketCell(list, h, 0, std::to_string(h), horse);
        list.SetText(h, 1, ToHalfWidth(horse.name));
        list.SetText(h, 2, horse.dmRank);
        list.SetText(h, 3, horse.dmTime);
        list.SetText(h, 4, horse.dmErrorPlus);
        list.SetText(h, 5, horse.dmErrorMinus);
        // With results, the list is coloured by finish through RankTextColour, so only a
        // single-digit finish from 1 to 5 paints. Otherwise it is coloured by DM rank with the
        // three-place colours.
        if (results) {
            if (!TrimText(horse.finish).empty()) {
                for (int col = 1; col <= 5; ++col) {
                    Paint(list, h, col, RankTextColour(horse.finish));
                }
            }
        } else {
            for (int col = 1; col <= 4; ++col) {
                Paint(list, h, col, FinishColour(horse.dmRank));
            }
        }

        BracketCell(chart, h, 0, std::to_string(h), horse);
        SmallText(chart, h, 1, horse.name);
        chart.SetBackColour(h, 1, Colours::White);
        chart.SetText(h, 3, horse.dmRank);
        chart.SetText(h, 4, horse.winPopularity);
        chart.SetText(h, 5, horse.finish);
        chart.SetBackColour(h, 2, PlaceOrWhite(horse.dmRank));
        chart.SetBackColour(h, 3, PlaceOrWhite(horse.dmRank));
        chart.SetBackColour(h, 4, PlaceOrWhite(horse.winPopularity));
        chart.SetBackColour(h, 5, PlaceOrWhite(horse.finish));
        // Without a reference forecast or a DM time, the chart row ends after its ranks, with no
        // gap or band entry.
        if (reference.empty() || horse.dmTime.empty()) {
            continue;
        }
        // Forecast seconds carry two decimals: the gap is counted in whole
        // hundredths, so that 0.20 falls in the 0.2 band however the
        // seconds round in binary.
        const long long gap = std::llround((Val(horse.dmSeconds) - Val(reference)) * 100);
        chart.SetText(h, 2, GapText(gap));
        // Forecast seconds of 72.35 against a reference of 72.15 give a gap of 20, which falls in
        // column 7.
        const int band = MiningBandColumn(gap);
        // The silks picture goes in the band when its file exists; otherwise the DM-rank arrows
        // do.
        const std::string picture = SilksPicture(race.DenDir(), horse.ownerCode);
        if (!picture.empty()) {
            chart.SetPicture(h, band, picture);
        } else {
            chart.SetText(h, band, MiningMark(horse.dmRank));
        }
    }
    list.SetCurrentCell(0, 0);
    chart.SetCurrentCell(0, 0);
    return true;
}

} // namespace pw

/*
 * Fills the viewer's odds grids from the race's shared readers: a bracket matrix, one square
 * matrix per two- and three-horse bet type, and the payout list. Each matrix starts from a fresh
 * grid made by PrepareSquare. It then gets coloured header cells naming the horse or bracket of
 * each row and column, odds text per cell, and a corner label for the mode. A mode picks, through
 * kOrders, how row and column positions map to horses. HorseAt resolves each position once into
 * the rows and cols arrays, which the cell loop then reads; for trio and trifecta, FillMatrix
 * first rebuilds the rankings for the axis.
 */
#include "oddsviewer/OddsMatrices.h"

#include "oddsviewer/OddsRace.h"
#include "prediction/NumberFormat.h"
#include "text/Val.h"

#include <array>
#include <functional>
#include <string>

namespace pw {
namespace {

// Corner label of each mode, at the same index as that mode's row and column orders in kOrders;
// MatrixCorner hands these out.
constexpr std::array<std::string_view, kMatrixModes> kCorners = {"標準", "U-T", "U-O", "O-T",
                                                                 "T-O",  "T-T", "O-O"};

enum class Order { Number, WinOdds, Popularity };

// Row and column orders of the modes.
constexpr std::array<std::pair<Order, Order>, kMatrixModes> kOrders = {{
    {Order::Number, Order::Number},
    {Order::Number, Order::WinOdds},
    {Order::Number, Order::Popularity},
    {Order::WinOdds, Order::Popularity},
    {Order::Popularity, Order::WinOdds},
    {Order::WinOdds, Order::WinOdds},
    {Order::Popularity, Order::Popularity},
}};

// The horse at position k of the bet type's popularity.
int PopularityHorse(const RaceReaders& r, MatrixType type, int k) {
    // Bracket has no per-horse ranking here, so it falls through to 0, which FillMatrix treats as
    // no horse: a blank header and empty cells.
    switch (type) {
    case MatrixType::Quinella:
        return r.uma.RankUma(k);
    case MatrixType::QuinellaPlace:
        return r.wide.RankUma(k);
    case MatrixType::Exacta:
        return r.tan.RankUma(k);
    case MatrixType::Trio:
        return r.fuk.RankUma(k);
    case MatrixType::Trifecta:
        return r.tan3.RankUma(k);
    case MatrixType::Bracket:
        break;
    }
    return 0;
}

// Resolves position k of an order to a horse number. Number is the identity, so position 3 is
// horse 3. WinOdds reads the bracket reader's win-odds sort for every bet type. Popularity uses
// the bet type's own ranking.
int HorseAt(const RaceReaders& r, MatrixType type, Order order, int k) {
    switch (order) {
    case Order::Number:
        return k;
    case Order::WinOdds:
        return r.wak.SrtTanUma(k);
    case Order::Popularity:
        return PopularityHorse(r, type, k);
    }
    return 0;
}

// Whether the reader that feeds the type's cells has its file open; FillMatrix leaves the grid
// untouched when it has not.
bool TypeLoaded(const RaceReaders& r, MatrixType type) {
    switch (type) {
    case MatrixType::Quinella:
        return r.uma.File();
    case MatrixType::QuinellaPlace:
        return r.wide.File();
    case MatrixType::Exacta:
        return r.tan.File();
    case MatrixType::Trio:
        return r.fuk.File();
    case MatrixType::Trifecta:
        return r.tan3.File();
    case MatrixType::Bracket:
        return r.wak.File();
    }
    return false;
}

void HeaderCell(Grid& grid, int row, int col, const std::string& text, Colour back, Colour fore) {
    grid.SetText(row, col, text);
    grid.SetBackColour(row, col, back);
    grid.SetForeColour(row, col, fore);
    grid.SetCellAlignment(row, col, Alignment::CentreCentre);
}

// A square grid of size + 1 rows and columns with one header row and column.
void PrepareSquare(Grid& grid, int size, int colWidth) {
    // Assigning a new Grid discards the previous cells, so cells the fill loops skip come out
    // empty rather than keeping old odds.
    grid = Grid(size + 1, size + 1, 1, 1);
    grid.SetSelectionColour(Colours::Blue);
    grid.SetColWidth(0, 500);
    grid.SetFixedAlignment(0, Alignment::CentreCentre);
    for (int col = 1; col <= size; ++col) {
        grid.SetColWidth(col, colWidth);
        grid.SetColAlignment(col, Alignment::RightCentre);
        grid.SetFixedAlignment(col, Alignment::CentreCentre);
    }
}

void Corner(Grid& grid, std::string_view text) {
    grid.SetText(0, 0, std::string(text));
    grid.SetFontSize(0, 0, 10);
    grid.SetCellAlignment(0, 0, Alignment::CentreCentre);
}

} // namespace

std::string_view MatrixCorner(int mode) {
    return mode >= 0 && mode < kMatrixModes ? kCorners[static_cast<size_t>(mode)] : std::string_view();
}

std::string_view BracketCorner(int mode) {
    return mode == 0 ? "標準" : mode == 1 ? "人気" : std::string_view();
}

void FillBracketMatrix(const OddsRace& race, int mode, Grid& grid) {
    const vWak& wak = race.Readers().wak;
    if (!wak.File()) {
        ResetMatrixGrid(grid);
        return;
    }
    PrepareSquare(grid, vWak::kBrackets, 800);
    // columnBracket[k] is the bracket shown in column k. It starts as the identity, so mode 0, and
    // any position mode 1 does not fill, shows brackets in order.
    std::array<int, vWak::kBrackets + 1> columnBracket{};
    for (int k = 1; k <= vWak::kBrackets; ++k) {
        columnBracket[static_cast<size_t>(k)] = k;
    }
    // Only mode 1 reorders the columns; any other mode keeps them in order, though BracketCorner
    // gives it an empty corner.
    if (mode == 1) {
        for (int x = 1; x <= vWak::kBrackets; ++x) {
            const int position = static_cast<int>(Val(wak.WakNinki(x)));
            // An out-of-range or unparsable popularity leaves that column as it was, and when two
            // brackets share a position the later bracket wins. Example: if WakNinki(3) is "1",
            // column 1 shows bracket 3.
            if (position >= 1 && position <= vWak::kBrackets) {
                columnBracket[static_cast<size_t>(position)] = x;
            }
        }
    }
    for (int k = 1; k <= vWak::kBrackets; ++k) {
        // Row headers always stay in bracket order; only the column headers follow columnBracket.
        HeaderCell(grid, k, 0, std::to_string(k), wak.WkRenColor(k), wak.WkRenfont(k));
        const int c = columnBracket[static_cast<size_t>(k)];
        HeaderCell(grid, 0, k, std::to_string(c), wak.WkRenColor(c), wak.WkRenfont(c));
    }
    for (int row = 1; row <= vWak::kBrackets; ++row) {
        for (int col = 1; col <= vWak::kBrackets; ++col) {
            // Each cell pairs the row's bracket with the column's mapped bracket, so in the
            // example above cell (2, 1) shows Odds(2, 3).
            grid.SetText(row, col, wak.Odds(row, columnBracket[static_cast<size_t>(col)]));
        }
    }
    Corner(grid, BracketCorner(mode));
    grid.SetCurrentCell(0, 0);
}

bool FillMatrix(OddsRace& race, MatrixType type, int mode, int axis, Grid& grid) {
    RaceReaders& r = race.Readers();
    // Every header colour and the win-odds order come from the bracket reader, so without it the
    // grid is reset. A missing bet-type file instead returns false and leaves the grid as it was.
    if (!r.wak.File()) {
        ResetMatrixGrid(grid);
        return false;
    }
    if (type == MatrixType::Bracket || !TypeLoaded(r, type)) {
        return false;
    }
    // An out-of-range mode falls back to 0, so kOrders and kCorners are never indexed past their
    // seven entries.
    if (mode < 0 || mode >= kMatrixModes) {
        mode = 0;
    }
    // The trio and trifecta rankings depend on the axis and must be rebuilt before HorseAt reads
    // RankUma below.
    if (type == MatrixType::Trio) {
        r.fuk.Odds_Ninki(axis);
    } else if (type == MatrixType::Trifecta) {
        r.tan3.Odds_Ninki(axis);
    }
    const int n = race.Runners();
    PrepareSquare(grid, n, 1000);
    const auto [rowOrder, colOrder] = kOrders[static_cast<size_t>(mode)];
    // Both arrays are 1-based with slot 0 unused, sized so that index n is valid.
    std::vector<int> rows(static_cast<size_t>(n) + 1), cols(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        const int rh = HorseAt(r, type, rowOrder, i);
        const int ch = HorseAt(r, type, colOrder, i);
        rows[static_cast<size_t>(i)] = rh;
        cols[static_cast<size_t>(i)] = ch;
        // Horse 0 means the order ran out of ranked horses; its header stays blank and the cell
        // loop skips that row or column.
        HeaderCell(grid, i, 0, rh ? std::to_string(rh) : std::string(), r.wak.WakColor(rh),
                   r.wak.Wkcfont(rh));
        HeaderCell(grid, 0, i, ch ? std::to_string(ch) : std::string(), r.wak.WakColor(ch),
                   r.wak.Wkcfont(ch));
    }
    for (int i = 1; i <= n; ++i) {
        const int rh = rows[static_cast<size_t>(i)];
        for (int j = 1; j <= n; ++j) {
            const int ch = cols[static_cast<size_t>(j)];
            // Diagonal cells, where the same horse is on both axes, and unresolved positions keep
            // the empty text of the fresh grid.
            if (rh == ch || rh == 0 || ch == 0) {
                continue;
            }
            std::string text;
            switch (type) {
            case MatrixType::Quinella:
                text = r.uma.Odds(rh, ch);
                break;
            case MatrixType::QuinellaPlace:
                text = r.wide.WideL(rh, ch);
                break;
            case MatrixType::Exacta:
                // Exacta here, and trifecta below, pass the column horse before the row horse,
                // unlike quinella and quinella place.
                text = r.tan.Odds(ch, rh);
                break;
            case MatrixType::Trio:
                // A cell whose row or column horse is the axis horse itself gets empty text.
                if (axis != rh && axis != ch) {
                    text = r.fuk.Odds(axis, rh, ch);
                }
                break;
            case MatrixType::Trifecta:
                if (axis != rh && axis != ch) {
                    text = r.tan3.Odds(axis, ch, rh);
                }
                break;
            case MatrixType::Bracket:
                break;
            }
            grid.SetText(i, j, std::move(text));
        }
    }
    Corner(grid, MatrixCorner(mode));
    grid.SetCurrentCell(0, 0);
    return true;
}

void FillPayoutTable(const OddsRace& race, Grid& grid) {
    // The grid is emptied to its header before the payout check, so a race without payouts shows
    // an empty table instead of the previous race's.
    EmptyToHeader(grid);
    const vPay& pay = race.Readers().pay;
    if (!pay.File()) {
        return;
    }
    using Getter = std::string (PayRecord::*)(int) const;
    // One bet type of the layout: entries is how many slots are probed, and the three getters are
    // PayRecord member functions called on the pay reader.
    struct BetType {
        const char* label;
        int entries;
        Getter combination, popularity, payout;
        Colour colour;
    };
    const BetType types[] = {
        {"単勝", 3, &PayRecord::Tan, &PayRecord::TanNinki, &PayRecord::TanPay, Colours::Pink},
        {"複勝", 5, &PayRecord::Fuk, &PayRecord::FukNinki, &PayRecord::FukPay, Colours::PaleCyan},
        {"枠連", 3, &PayRecord::Wak, &PayRecord::WakNinki, &PayRecord::WakPay, Colours::PaleYellow},
        {"馬連", 3, &PayRecord::Uma, &PayRecord::UmaNinki, &PayRecord::UmaPay, Colours::LightGreen},
        {"ワイド", 7, &PayRecord::Wide, &PayRecord::WideNinki, &PayRecord::WidePay, Colours::Grey},
        {"馬単", 6, &PayRecord::Tan2, &PayRecord::Tan2Ninki, &PayRecord::Tan2Pay, Colours::LightGreen},
        {"３連複", 3, &PayRecord::Fuk3, &PayRecord::Fuk3Ninki, &PayRecord::Fuk3Pay, Colours::PaleCyan},
        {"３連単", 6, &PayRecord::Tan3, &PayRecord::Tan3Ninki, &PayRecord::Tan3Pay, Colours::LightGreen},
    };
    // Grows the grid by one row and returns that row's index, so rows follow the header in the
    // order they are found.
    auto append = [&grid]() {
        grid.SetRows(grid.Rows() + 1);
        return grid.Rows() - 1;
    };
    for (const BetType& t : types) {
        for (int i = 1; i <= t.entries; ++i) {
            std::string combination = (pay.*t.combination)(i);
            // Unused slots come back empty and get no row.
            if (combination.empty()) {
                continue;
            }
            const int row = append();
            grid.SetText(row, 0, t.label);
            grid.SetText(row, 1, std::move(combination));
            grid.SetText(row, 2, (pay.*t.popularity)(i));
            // The payout text is parsed with Val and regrouped with thousands separators.
            grid.SetText(row, 3, FormatNumber(Val((pay.*t.payout)(i)), "#,###"));
            grid.SetFontSize(row, 3, 9);
            grid.SetBackColour(row, 3, t.colour);
        }
    }
    // Horse numbers 1 to 18 are probed for refunds whatever the race's runner count. Only a flag
    // of exactly "1" adds a row, and that row shows the horse's bracket from the race card.
    for (int h = 1; h <= 18; ++h) {
        if (pay.HenkanUma(h) != "1") {
            continue;
        }
        const int row = append();
        grid.SetText(row, 0, "返還");
        grid.SetFontSize(row, 0, 9);
        grid.SetText(row, 1, std::to_string(race.Readers().den.Wakjun(h)) + "枠 " + std::to_string(h) + "番");
    }
    grid.SetCurrentCell(0, 0);
}

} // namespace pw

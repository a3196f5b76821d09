/*
 * Drives the viewer. LoadRace resets the grids and axes, loads the race and fills the prize and
 * vote grids, then Refresh redraws the rest from the loaded readers. The saved modes and the two
 * axes decide how each matrix is drawn. DrawMatrix is the one path that both applies a mode and
 * records the trio or trifecta axis. Mark clicks update the summary grid text and the MarkTable
 * together and rebuild the multi-odds lists from the marks.
 */
#include "oddsviewer/OddsViewer.h"

#include "betting/PatLog.h"
#include "oddsviewer/PrizeGrids.h"
#include "text/TwoDigits.h"
#include "text/Val.h"

#include <cstdlib>
#include <utility>

namespace pw {

MatrixType MatrixTypeOfIndex(int index) {
    // The index is cast directly, so settings index i is the MatrixType of value i; anything
    // outside 1..5, including 0, is the bracket matrix.
    return index >= 1 && index <= 5 ? static_cast<MatrixType>(index) : MatrixType::Bracket;
}

OddsViewer::OddsViewer(std::string denDir, std::string logDir)
    : logDir_(std::move(logDir)), race_(std::move(denDir)), panels_(race_.DenDir()) {
    ViewerPanels::Prepare(grids_);
}

bool OddsViewer::LoadRace(const std::string& raceKey, const std::string& raceNo) {
    // The grids and axes are reset before loading, whatever the result; after a failed load,
    // Refresh does nothing while the race card is not open.
    grids_.Reset();
    axes_ = {};
    const bool loaded = race_.Load(raceKey, raceNo, time_);
    if (loaded) {
        FillPrizeGrids(race_, grids_.PrizeGrid[0], grids_.PrizeGrid[1]);
        const RaceReaders& r = race_.Readers();
        const OpenOdds odds{&r.wak, &r.uma, &r.tan, &r.wide, &r.fuk, &r.tan3};
        Pat_Log(logDir_ + r.den.xDate() + ".log", grids_.BetGrid, r.den.Baba(),
                static_cast<int>(Val(r.den.Race())), odds);
    }
    Refresh();
    return loaded;
}

bool OddsViewer::Reload() {
    // Passes the race's own key and number by reference; OddsRace::Load copies them before its
    // reset clears them.
    return LoadRace(race_.RaceKey(), race_.RaceNo());
}

void OddsViewer::Refresh() {
    if (!race_.Readers().den.File()) {
        return;
    }
    FillRaceSummary(race_, grids_.SummaryGrid[0], grids_.SummaryGrid[1], grids_.Status);
    panels_.Refresh(race_, grids_);
    FillPayoutTable(race_, grids_.SummaryGrid[2]);
    // Every matrix takes its header colours from the bracket reader, so without it the matrices
    // stay as the reset left them.
    if (!race_.Readers().wak.File()) {
        return;
    }
    FillBracketMatrix(race_, modes_[0], grids_.Matrix(MatrixType::Bracket));
    for (MatrixType t : {MatrixType::Quinella, MatrixType::QuinellaPlace, MatrixType::Exacta}) {
        DrawMatrix(t, 0);
    }
    // Trio and trifecta are drawn around the win favourite, position 1 of the win-odds sort,
    // replacing any axis the user chose before.
    const int favourite = race_.Readers().wak.SrtTanUma(1);
    DrawMatrix(MatrixType::Trio, favourite);
    DrawMatrix(MatrixType::Trifecta, favourite);
    FillPopularityLists(race_, PopularityKind::Quinella, grids_.PairGrid[1], grids_.TripleGrid[1]);
}

void OddsViewer::DrawMatrix(MatrixType type, int axis) {
    // Slot 0 of modes_ is the bracket matrix, so the type's value indexes its mode directly.
    const int index = static_cast<int>(type);
    FillMatrix(race_, type, modes_[static_cast<size_t>(index)], axis, grids_.Matrix(type));
    if (type == MatrixType::Trio || type == MatrixType::Trifecta) {
        // The axis is recorded even when FillMatrix returned false, so Axis reports the axis last
        // asked for.
        axes_[type == MatrixType::Trio ? 0 : 1] = axis;
    }
}

std::vector<std::string> OddsViewer::AxisEntries(MatrixType type) const {
    // The caption takes index 0, so each horse's entry lands at its own number.
    std::vector<std::string> entries{type == MatrixType::Trio ? "３連複" : "３連単"};
    for (int h = 1; h <= race_.Runners(); ++h) {
        entries.push_back(TwoDigits(h) + " " + race_.Horse(h).name);
    }
    return entries;
}

int OddsViewer::Axis(MatrixType type) const {
    return axes_[type == MatrixType::Trio ? 0 : 1];
}

void OddsViewer::SetMatrixMode(int index, int mode) {
    if (index < 0 || index >= static_cast<int>(modes_.size())) {
        return;
    }
    // The mode is stored even without a race and is used by the next Refresh.
    modes_[static_cast<size_t>(index)] = mode;
    if (!race_.Loaded()) {
        return;
    }
    if (index == 0) {
        FillBracketMatrix(race_, mode, grids_.Matrix(MatrixType::Bracket));
    } else {
        // The trio and trifecta keep the axis horse they were drawn around.
        const MatrixType type = MatrixTypeOfIndex(index);
        DrawMatrix(type, type == MatrixType::Trio || type == MatrixType::Trifecta ? Axis(type) : 0);
    }
}

void OddsViewer::SetAxis(MatrixType type, int h) {
    if (race_.Loaded() && h >= 1 && h <= race_.Runners() &&
        (type == MatrixType::Trio || type == MatrixType::Trifecta)) {
        DrawMatrix(type, h);
    }
}

void OddsViewer::SetMultiMode(MultiMode mode) {
    multi_ = mode;
    RebuildMulti();
}

void OddsViewer::RebuildMulti() {
    FillMultiOdds(race_, multi_, marks_, grids_.PairGrid[0], grids_.TripleGrid[0]);
}

bool OddsViewer::ToggleMarkCell(int row, int col) {
    Grid& grid = grids_.SummaryGrid[0];
    if (col < 2 || col > 4 || row < 1 || row >= grid.Rows()) {
        return false;
    }
    const int group = col - 2;
    // The horse number is read from column 0 of the row; non-numeric text gives 0, and the click
    // is refused.
    const int h = std::atoi(grid.Text(row, 0).c_str());
    if (h < 1) {
        return false;
    }
    // The cell text, not the MarkTable, decides the toggle, and Set keeps the two in step.
    // Example: a click in column 3 on horse 5's row marks horse 5 in group 1.
    if (grid.Text(row, col).empty()) {
        grid.SetText(row, col, std::string(MarkTable::MarkText(group)));
        marks_.Set(group, h, true);
    } else {
        grid.SetText(row, col, "");
        marks_.Set(group, h, false);
    }
    RebuildMulti();
    return true;
}

void OddsViewer::ClearMarks() {
    Grid& grid = grids_.SummaryGrid[0];
    for (int row = 1; row < grid.Rows(); ++row) {
        for (int col = 2; col <= 4; ++col) {
            grid.SetText(row, col, "");
        }
    }
    // Unlike ToggleMarkCell, this does not rebuild the multi-odds lists.
    marks_.Clear();
}

void OddsViewer::OneHorse(int h) {
    FillOneHorse(race_, h, grids_.PairGrid[0], grids_.TripleGrid[0]);
}

void OddsViewer::Popularity(PopularityKind kind) {
    FillPopularityLists(race_, kind, grids_.PairGrid[1], grids_.TripleGrid[1]);
}

} // namespace pw

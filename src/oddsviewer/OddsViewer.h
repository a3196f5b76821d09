#pragma once
// The odds viewer without its window: the loaded race, every grid and the
// status bar of the viewer, the user's marks and modes, and the commands the
// window's controls run. The window renders the grids; the command line and
// the tests drive the same object.

#include "oddsviewer/MarkTable.h"
#include "oddsviewer/OddsMatrices.h"
#include "oddsviewer/OddsRace.h"
#include "oddsviewer/PopularityTables.h"
#include "oddsviewer/SnapshotTime.h"
#include "oddsviewer/ViewerGrids.h"
#include "oddsviewer/ViewerPanels.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace pw {

// The matrix modes in the order of the settings: bracket quinella, quinella,
// quinella place, exacta, trio, trifecta.
using MatrixModes = std::array<int, 6>;

class OddsViewer {
public:
    // denDir: the race data folder; logDir: the vote log folder (both ending "/").
    OddsViewer(std::string denDir, std::string logDir);

    OddsRace& Race() { return race_; }
    const OddsRace& Race() const { return race_; }
    ViewerGrids& Grids() { return grids_; }
    const ViewerGrids& Grids() const { return grids_; }
    MarkTable& Marks() { return marks_; }
    const MarkTable& Marks() const { return marks_; }
    ViewerPanels& Panels() { return panels_; }
    const ViewerPanels& Panels() const { return panels_; }

    OddsTimeChoice& TimeChoice() { return time_; }
    const OddsTimeChoice& TimeChoice() const { return time_; }
    MatrixModes& Modes() { return modes_; }
    const MatrixModes& Modes() const { return modes_; }
    MultiMode Multi() const { return multi_; }

    // Loads a race (grids reset first, the prize grids and the day's votes
    // of the race from the vote log filled) and refreshes every panel. The marks are kept; the window
    // empties them when the user picks another race.
    bool LoadRace(const std::string& raceKey, const std::string& raceNo);
    // Reloads the race shown (after a download).
    bool Reload();
    // The race summary and payout table, the matrices with the saved modes
    // (trio and trifecta around the win favourite) and the quinella and trio
    // popularity lists. Nothing without a race card.
    void Refresh();

    // The trio and trifecta axis lists: the caption ("３連複" / "３連単")
    // followed by one entry per runner, "hh name". Index = horse number.
    std::vector<std::string> AxisEntries(MatrixType type) const;
    // The axis of the trio and trifecta matrices last drawn.
    int Axis(MatrixType type) const;

    // Matrix mode of the settings index 0..5 (0 the bracket matrix); redraws
    // that matrix (trio and trifecta around the axis they show).
    void SetMatrixMode(int index, int mode);
    // Redraws the trio or trifecta matrix around horse h (1..runners).
    void SetAxis(MatrixType type, int h);

    // Multi-odds mode; rebuilds the multi-odds lists.
    void SetMultiMode(MultiMode mode);
    // Toggles the mark of a mark cell of SummaryGrid(0) (columns 2 to 4) and
    // rebuilds the multi-odds lists; false for any other cell.
    bool ToggleMarkCell(int row, int col);
    // Empties the mark cells and the marks.
    void ClearMarks();
    // The multi-odds lists of the marks for the current mode.
    void RebuildMulti();

    // The lists of horse h against all others.
    void OneHorse(int h);
    // The popularity lists of the kind.
    void Popularity(PopularityKind kind);

    // The mouse on the viewer's grids (nothing happens while a grid has only
    // its header row).
    enum class CellClick { None, Mark, Pick };
    enum class CellDoubleClick { None, HorseLists, StaffPanel };
    // Whether a data cell in column col of the grid may be picked for
    // "買目追加": columns 5 to 7 of the race card OddsGrid(0), any column but
    // 0 of the matrices OddsGrid(1..6), columns 3 and above but the last of
    // the pair lists, 3 and above of the triple lists and PrizeGrid(1),
    // columns 5 and 6 of SummaryGrid(0).
    bool Pickable(const Grid& grid, int col) const;
    // A left click on a data cell (row 1 and below): a mark cell of
    // SummaryGrid(0) (columns 2 to 4) toggles its mark (ToggleMarkCell), a
    // cell that may be picked toggles its pick (cyan).
    CellClick ClickCell(Grid& grid, int row, int col);
    // A left click on a header cell sorts the race card, SummaryGrid(0),
    // the pair and triple lists and PrizeGrid(1) ascending by the column;
    // true when the grid was sorted.
    bool ClickHeader(Grid& grid, int col);
    // A double click on a data cell: on SummaryGrid(0), or on column 1 or 3
    // of the race card, builds the lists of the row's horse (OneHorse); on
    // column 15 (jockey) or 18 (trainer) of the race card it asks for the
    // staff panel of the row's horse, which the window opens.
    CellDoubleClick DoubleClickCell(const Grid& grid, int row, int col);
    // The horse name a right click on a data row of the race card or
    // SummaryGrid(0) remembers for the watch list; nothing elsewhere.
    std::optional<std::string> WatchedName(const Grid& grid, int row) const;

private:
    void DrawMatrix(MatrixType type, int axis);
    bool IsMatrix(const Grid& grid) const;

    std::string logDir_;
    OddsRace race_;
    ViewerGrids grids_;
    ViewerPanels panels_;
    MarkTable marks_;
    OddsTimeChoice time_;
    MatrixModes modes_{};
    MultiMode multi_ = MultiMode::Box;
    std::array<int, 2> axes_{}; // trio, trifecta
};

// The matrix type of a settings index 1..5 (0 is the bracket matrix).
MatrixType MatrixTypeOfIndex(int index);

} // namespace pw

#pragma once
// The column layouts of the main window's lists and grids (captions, widths
// in twips, alignments, fixed rows and columns, header fonts and colours)
// and the pair grid's mouse rule.

#include "controls/Grid.h"
#include "controls/ListView.h"

namespace pw {

// ListView1: "開催日", "馬場".
void SetupMeetingList(ListView& list);
// ListView2: check boxes; "馬場", "Ｒ", "条件", "特別", "頭", "距離", "発走",
// "開催日", "ファイル", all but the first centred.
void SetupRaceList(ListView& list);
// ListView3: "開催日".
void SetupPageDateList(ListView& list);
// ListView4: "ファイル", "フォルダ".
void SetupPageFileList(ListView& list);

// MSFlexGrid1, the race card: one fixed column, header font 10.
void LayoutRaceCardGrid(Grid& grid);
// MSFlexGrid2, the pairs: no fixed column, header font 10.
void LayoutPairGrid(Grid& grid);
// MSFlexGrid3, the newspaper: 14 columns, a header row of 1200 twips with
// five-line captions on a grey background, magenta selection.
void LayoutNewspaperGrid(Grid& grid);
// MSFlexGrid4, the prediction summary: no fixed column, font 10.
void LayoutPredictionGrid(Grid& grid);

// A left click on the pair grid: on the header row (row 0) the rows are
// sorted by the column, ascending; on a data cell of columns 3..7 (the pair
// columns) the cell turns light blue, or white again. Nothing happens when
// the grid has no data rows. True when the grid changed.
bool ClickPairGrid(Grid& grid, int row, int col);

} // namespace pw

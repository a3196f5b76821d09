#pragma once
// The grid widget: shows a pw::Grid through a GridModel. Cell colours, fonts
// (family from the view, size and weight from the grid), multi-line texts,
// pictures (BMP or PNG files) and alignments come from the grid; row heights
// and column widths are twips, scaled by the screen's logical dpi. The grid's
// first fixed row is the header; fixed columns scroll with the rest. Clicks are reported with the
// grid's row and column. After changing the grid, call Refresh().

#include "controls/Grid.h"
#include "controls/ui/GridModel.h"

#include <QImage>
#include <QTableView>

namespace pw::ui {

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    // The grid shown: the view's own, or one given with SetGrid.
    Grid& grid() { return *grid_; }
    const Grid& grid() const { return *grid_; }
    // Shows another grid (not owned; it must outlive the view), or the
    // view's own grid again with nullptr.
    void SetGrid(Grid* grid);

    // Shows the grid as it is now: cells, header texts, row heights and
    // column widths.
    void Refresh();

    // The font family of the cells; "ＭＳ ゴシック" unless set.
    void SetFontFamily(const QString& family);
    // Whether the user may change row heights (column widths always).
    void SetRowsResizable(bool on);
    // Scrolls to the first row and column.
    void ScrollToStart();
    // The grid's picture as the printing commands print it (GridPicture):
    // the cells from the first row and column that the widget's area holds
    // (header included), cut to the grid's own cells; on a tab page not
    // shown, the area of the page; the whole grid while no window is shown.
    QImage Picture() const;

    // Twips in pixels of this widget's screen, and back.
    int Pixels(double twips) const;
    double Twips(int pixels) const;

    GridModel& model() { return model_; }

signals:
    // A click on the header row (grid row 0) of a grid column.
    void headerClicked(int col);
    // A click on a cell below the header row (grid row and column); the
    // mouse button is given too.
    void cellClicked(int row, int col, Qt::MouseButton button);
    void cellDoubleClicked(int row, int col);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ApplySizes();
    void ColumnResized(int section, int oldSize, int newSize);
    void RowResized(int section, int oldSize, int newSize);

    Grid own_;
    Grid* grid_ = &own_;
    GridModel model_;
    bool applying_ = false;
};

} // namespace pw::ui

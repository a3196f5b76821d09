/*
 * Builds the grid widget on QTableView. The view shows a Grid, its own or one it is given, through
 * a GridModel. GridDelegate paints the item cells and GridHeader the header row, both through the
 * shared PaintCell. ApplySizes pushes the grid's twips sizes to the headers while applying_ is
 * set, and ColumnResized and RowResized write user resizes back into the grid only while it is
 * clear. The mouse handlers turn model rows back into grid rows before they update the grid's
 * current cell and emit signals, and Picture crops the printed GridPicture to the area the widget
 * shows.
 */
#include "controls/ui/GridView.h"

#include "controls/Twips.h"
#include "controls/ui/CellText.h"
#include "controls/ui/GridPicture.h"
#include "text/FileIO.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace pw::ui {
namespace {

// Paints a cell as a grid does, inside its own rectangle only: background,
// picture at its alignment and text lines at the cell's alignment, from the
// item data of the cell (role -> value).
template <typename Data> void PaintCell(QPainter& painter, const QRect& r, const Data& data) {
    // Data is any callable from role to QVariant, so the same code serves item cells (index.data)
    // and header sections (headerData).
    painter.save();
    painter.setClipRect(r);
    painter.fillRect(r, data(Qt::BackgroundRole).template value<QBrush>());
    QString path = data(GridModel::PicturePathRole).toString();
    if (!path.isEmpty()) {
        QPixmap pixmap;
        // Pictures are cached by path. A file that fails to read or decode is not cached and is
        // tried again on the next paint.
        if (!QPixmapCache::find(path, &pixmap)) {
            // Read as a regular file only: a FIFO in its place never blocks the window.
            auto bytes = ReadFileBytes(path.toStdString());
            if (bytes && pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                             static_cast<uint>(bytes->size()))) {
                QPixmapCache::insert(path, pixmap);
            }
        }
        if (!pixmap.isNull()) {
            auto align = data(GridModel::PictureAlignmentRole).template value<Qt::Alignment>();
            // The size is limited to the cell in each dimension and the pixmap is drawn into that
            // rectangle, so a picture larger than the cell is scaled down to fit.
            QSize size = pixmap.size().boundedTo(r.size());
            QRect target = QStyle::alignedRect(Qt::LeftToRight, align, size, r);
            painter.drawPixmap(target, pixmap);
        }
    }
    QString text = data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        painter.setFont(data(Qt::FontRole).template value<QFont>());
        painter.setPen(data(Qt::ForegroundRole).template value<QBrush>().color());
        auto align = data(Qt::TextAlignmentRole).template value<Qt::Alignment>();
        // The printed picture insets its text only at the sides; here the text is also kept 1
        // pixel off the top and bottom.
        DrawCellText(painter, r.adjusted(2, 1, -2, -1), align, text);
    }
    painter.restore();
}

// Paints the cells of a grid, and a frame around the current cell in the
// grid's selection colour.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect r = option.rect;
        PaintCell(*painter, r, [&index](int role) { return index.data(role); });
        // The frame marks the current cell even when the view lacks focus. A 2 pixel pen on a
        // rectangle inset by 1 keeps the frame within the cell's own rectangle.
        if (option.state & QStyle::State_HasFocus || view_.currentIndex() == index) {
            painter->save();
            QPen pen(ToQt(view_.grid().SelectionColour()));
            pen.setWidth(2);
            painter->setPen(pen);
            painter->drawRect(r.adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }

private:
    GridView& view_;
};

// The header row drawn as the grid's fixed cells: each cell's own colours,
// font, picture and alignment (no style gradient), with the fixed cells'
// grid lines at its right and bottom.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        if (!rect.isValid()) {
            return;
        }
        QAbstractItemModel* m = model();
        PaintCell(*painter, rect,
                  [m, section](int role) { return m->headerData(section, Qt::Horizontal, role); });
        painter->save();
        painter->setPen(kFixedLine);
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }

private:
    static inline const QColor kFixedLine{0x80, 0x80, 0x80};
};

} // namespace

GridView::GridView(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new GridHeader(this));
    model_.SetGrid(grid_);
    setModel(&model_);
    setItemDelegate(new GridDelegate(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab goes on to the window's next control; the arrow keys walk the cells.
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    // A minimum of 1 pixel lets very narrow columns and rows keep the size their twips give
    // instead of being widened.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Grid rows show no row numbers; the vertical header is kept only to hold the row heights.
    verticalHeader()->hide();
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setMinimumSectionSize(1);
    QFont headerFont(QStringLiteral("ＭＳ ゴシック"));
    headerFont.setPointSizeF(Grid::DefaultFontSize);
    horizontalHeader()->setFont(headerFont);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { emit headerClicked(section); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &GridView::ColumnResized);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &GridView::RowResized);
    // Applies the own grid's row heights and column widths before the view is first shown.
    Refresh();
}

void GridView::SetGrid(Grid* grid) {
    // nullptr falls back to the view's own grid, so grid_ is never null.
    grid_ = grid ? grid : &own_;
    model_.SetGrid(grid_);
    Refresh();
}

void GridView::SetFontFamily(const QString& family) {
    model_.SetFontFamily(family);
    QFont headerFont = horizontalHeader()->font();
    headerFont.setFamily(family);
    horizontalHeader()->setFont(headerFont);
}

int GridView::Pixels(double twips) const {
    return TwipsToPixels(twips, logicalDpiY());
}

double GridView::Twips(int pixels) const {
    return PixelsToTwips(pixels, logicalDpiY());
}

void GridView::Refresh() {
    model_.Reset();
    ApplySizes();
}

void GridView::ApplySizes() {
    // resizeSection emits sectionResized; applying_ stops ColumnResized and RowResized from
    // writing these sizes back into the grid.
    applying_ = true;
    const Grid& g = *grid_;
    int rowOff = model_.RowOffset();
    horizontalHeader()->setVisible(rowOff > 0);
    if (rowOff > 0) {
        // The header's height is grid row 0's height; the header is hidden when the grid has no
        // fixed row.
        horizontalHeader()->setFixedHeight(Pixels(g.RowHeight(0)));
    }
    // All rows of the usual height at once; only rows of their own height one by one.
    int defaultHeight = Grid::DefaultRowHeight;
    if (g.Rows() > rowOff) {
        // The first item row's height becomes the default section size, so only rows that differ
        // need their own resize. With item rows of 255, 255, 500 and 255 twips, only the third row
        // is resized.
        defaultHeight = g.RowHeight(rowOff);
    }
    verticalHeader()->setDefaultSectionSize(Pixels(defaultHeight));
    for (int row = rowOff; row < g.Rows(); ++row) {
        if (g.RowHeight(row) != defaultHeight) {
            verticalHeader()->resizeSection(row - rowOff, Pixels(g.RowHeight(row)));
        }
    }
    for (int col = 0; col < g.Cols(); ++col) {
        horizontalHeader()->resizeSection(col, Pixels(g.ColWidth(col)));
    }
    applying_ = false;
}

void GridView::ColumnResized(int section, int, int newSize) {
    if (applying_) {
        return;
    }
    if (section < grid_->Cols()) {
        // The user's new width in screen pixels is stored back as whole twips, with the fraction
        // cut off.
        grid_->SetColWidth(section, static_cast<int>(Twips(newSize)));
    }
}

void GridView::RowResized(int section, int, int newSize) {
    if (applying_) {
        return;
    }
    // Section numbers are model rows; the header offset maps them to grid rows.
    int row = model_.GridRow(section);
    if (row < grid_->Rows()) {
        grid_->SetRowHeight(row, static_cast<int>(Twips(newSize)));
    }
}

void GridView::SetRowsResizable(bool on) {
    verticalHeader()->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void GridView::ScrollToStart() {
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    if (model_.rowCount() > 0 && model_.columnCount() > 0) {
        setCurrentIndex(model_.index(0, 0));
    }
}

QImage GridView::Picture() const {
    const QImage whole = GridPicture(*grid_);
    QSize area;
    if (isVisible()) {
        const int header = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
        area = QSize(viewport()->width(), header + viewport()->height());
    } else {
        // On a tab page not shown: the area the page is given when shown.
        for (const QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (w->isVisible()) {
                area = w->size();
                break;
            }
        }
    }
    // The area in twips is divided by 15 twips per picture pixel, so an area 3000 twips wide keeps
    // 200 columns of the picture.
    const int width = static_cast<int>(Twips(area.width()) / TwipsPerPixel);
    const int height = static_cast<int>(Twips(area.height()) / TwipsPerPixel);
    // With no visible ancestor the area stays an invalid QSize, whose negative size returns the
    // whole picture.
    if (width <= 0 || height <= 0) {
        return whole;
    }
    // The cut starts at the top left corner and never goes beyond the picture's own size.
    return whole.copy(0, 0, std::min(width, whole.width()), std::min(height, whole.height()));
}

void GridView::mousePressEvent(QMouseEvent* event) {
    // The base handler runs first, so the selection and current index follow the click before the
    // grid is told.
    QTableView::mousePressEvent(event);
    QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        int row = model_.GridRow(index.row());
        int col = index.column();
        // The grid row is the model row plus the header offset. Clicks on the header go to the
        // header widget and are reported through headerClicked.
        grid_->SetCurrentCell(row, col);
        emit cellClicked(row, col, event->button());
    }
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        emit cellDoubleClicked(model_.GridRow(index.row()), index.column());
    }
}

} // namespace pw::ui

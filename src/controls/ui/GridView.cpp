#include "controls/ui/GridView.h"

#include "controls/Twips.h"
#include "controls/ui/CellText.h"
#include "text/FileIO.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace pw::ui {
namespace {

// Paints a cell as a grid does: background, picture at its alignment, text
// lines at the cell's alignment, and a frame around the current cell in the
// grid's selection colour.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(GridView& view) : QStyledItemDelegate(&view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        QRect r = option.rect;
        painter->fillRect(r, index.data(Qt::BackgroundRole).value<QBrush>());
        QString path = index.data(GridModel::PicturePathRole).toString();
        if (!path.isEmpty()) {
            QPixmap pixmap;
            if (!QPixmapCache::find(path, &pixmap)) {
                // Read as a regular file only: a FIFO in its place never blocks the window.
                auto bytes = ReadFileBytes(path.toStdString());
                if (bytes && pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                                 static_cast<uint>(bytes->size()))) {
                    QPixmapCache::insert(path, pixmap);
                }
            }
            if (!pixmap.isNull()) {
                auto align = index.data(GridModel::PictureAlignmentRole).value<Qt::Alignment>();
                QSize size = pixmap.size().boundedTo(r.size());
                QRect target = QStyle::alignedRect(Qt::LeftToRight, align, size, r);
                painter->drawPixmap(target, pixmap);
            }
        }
        QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            painter->setFont(index.data(Qt::FontRole).value<QFont>());
            painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
            auto align = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
            DrawCellText(*painter, r.adjusted(2, 1, -2, -1), align, text);
        }
        if (option.state & QStyle::State_HasFocus || view_.currentIndex() == index) {
            QPen pen(ToQt(view_.grid().SelectionColour()));
            pen.setWidth(2);
            painter->setPen(pen);
            painter->drawRect(r.adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }

private:
    GridView& view_;
};

} // namespace

GridView::GridView(QWidget* parent) : QTableView(parent) {
    model_.SetGrid(grid_);
    setModel(&model_);
    setItemDelegate(new GridDelegate(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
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
    Refresh();
}

void GridView::SetGrid(Grid* grid) {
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
    applying_ = true;
    const Grid& g = *grid_;
    int rowOff = model_.RowOffset();
    horizontalHeader()->setVisible(rowOff > 0);
    if (rowOff > 0) {
        horizontalHeader()->setFixedHeight(Pixels(g.RowHeight(0)));
    }
    // All rows of the usual height at once; only rows of their own height one by one.
    int defaultHeight = Grid::DefaultRowHeight;
    if (g.Rows() > rowOff) {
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
        grid_->SetColWidth(section, static_cast<int>(Twips(newSize)));
    }
}

void GridView::RowResized(int section, int, int newSize) {
    if (applying_) {
        return;
    }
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

void GridView::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        int row = model_.GridRow(index.row());
        int col = index.column();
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

#pragma once
// A Qt item model over a pw::Grid: the grid's first fixed row is the
// horizontal header; every other row is a row of items, fixed columns
// included (they keep the fixed cells' colours). The model reads the grid's cells on demand and
// copies nothing; call Reset() after the grid changed.

#include "controls/Grid.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QString>

namespace pw::ui {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Extra roles: the cell's picture file (QString) and its alignment
    // inside the cell (Qt::Alignment).
    static constexpr int PicturePathRole = Qt::UserRole + 1;
    static constexpr int PictureAlignmentRole = Qt::UserRole + 2;

    explicit GridModel(QObject* parent = nullptr);

    // The grid shown, not owned; it must outlive the model or be replaced.
    void SetGrid(const Grid* grid);
    const Grid* grid() const { return grid_; }
    // The font family of every cell (sizes and weight come from the grid).
    void SetFontFamily(const QString& family);

    // The grid's row of a model row, and back; columns are the grid's.
    int GridRow(int modelRow) const { return modelRow + RowOffset(); }
    int ModelRow(int gridRow) const { return gridRow - RowOffset(); }
    // 1 when the grid's row 0 is shown as the header, else 0.
    int RowOffset() const { return grid_ && grid_->FixedRows() > 0 ? 1 : 0; }

    // Tells the views that the whole grid may have changed.
    void Reset();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVariant CellData(int row, int col, int role) const;

    const Grid* grid_ = nullptr;
    QString family_;
};

// Conversions shared by the grid and list widgets.
QString CellText(const std::string& text); // UTF-8, CR LF and CR as line breaks
// numeric: whether General puts the text at the right.
Qt::Alignment ToQt(Alignment alignment, bool numeric);
Qt::Alignment ToQt(Alignment alignment, const QString& text); // General: CellNumber texts at the right
Qt::Alignment ToQt(TextAlignment alignment);
QColor ToQt(Colour colour);

} // namespace pw::ui

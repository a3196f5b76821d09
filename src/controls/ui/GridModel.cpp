/*
 * Adapts a pw::Grid to Qt's table model: model row r is grid row r + RowOffset(), so a grid with
 * fixed rows shows its row 0 through headerData instead of as an item row. CellData answers each
 * role straight from the grid, with texts given "\n" line breaks, alignments and colours turned
 * into Qt values, and fonts built from the model's family and the grid's sizes. SetGrid,
 * SetFontFamily and Reset all reset the model, so views read every cell again.
 */
#include "controls/ui/GridModel.h"

#include "controls/CellOrder.h"
#include "controls/ui/GridPicture.h"

#include <QBrush>
#include <QColor>

namespace pw::ui {

// CR LF must become LF before lone CRs do; the other order would turn "a\r\nb" into two breaks.
// For example, "a\r\nb\rc" gives "a\nb\nc".
QString CellText(const std::string& text) {
    QString s = QString::fromStdString(text);
    if (s.contains(QLatin1Char('\r'))) {
        s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    return s;
}

Qt::Alignment ToQt(Alignment alignment, bool numeric) {
    switch (alignment) {
    case Alignment::LeftTop:
        return Qt::AlignLeft | Qt::AlignTop;
    case Alignment::LeftCentre:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Alignment::LeftBottom:
        return Qt::AlignLeft | Qt::AlignBottom;
    case Alignment::CentreTop:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::CentreCentre:
        return Qt::AlignCenter;
    case Alignment::CentreBottom:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case Alignment::RightTop:
        return Qt::AlignRight | Qt::AlignTop;
    case Alignment::RightCentre:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::RightBottom:
        return Qt::AlignRight | Qt::AlignBottom;
    case Alignment::General:
        break;
    }
    // Reached by General: the text goes to the right when numeric and to the left otherwise,
    // vertically centred in both cases.
    return (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

Qt::Alignment ToQt(Alignment alignment, const QString& text) {
    // General: numbers at the right, other texts at the left.
    return ToQt(alignment, CellNumber(text.toStdString()).has_value());
}

Qt::Alignment ToQt(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QColor ToQt(Colour colour) {
    return QColor(colour.Red(), colour.Green(), colour.Blue());
}

GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent), family_(QStringLiteral("ＭＳ ゴシック")) {}

void GridModel::SetGrid(const Grid* grid) {
    beginResetModel();
    grid_ = grid;
    endResetModel();
}

void GridModel::SetFontFamily(const QString& family) {
    family_ = family;
    Reset();
}

void GridModel::Reset() {
    beginResetModel();
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !grid_) {
        return 0;
    }
    // The header row is not an item row, so five grid rows with a fixed row give four model rows.
    return grid_->Rows() - RowOffset();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !grid_) {
        return 0;
    }
    return grid_->Cols();
}

QVariant GridModel::CellData(int row, int col, int role) const {
    const GridCell& cell = grid_->Cell(row, col);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // The tooltip is empty when the cell's own text is. Otherwise both roles give
        // GridCellText's text, with "\n" breaks.
        if (role == Qt::ToolTipRole && cell.text.empty()) {
            return {};
        }
        return GridCellText(*grid_, row, col);
    case Qt::TextAlignmentRole: {
        // A cell's own alignment wins. Otherwise fixed cells take the column's fixed alignment and
        // the other cells the column's alignment, and General is then settled against the shown
        // text.
        Alignment a = cell.alignment.value_or(grid_->IsFixed(row, col) ? grid_->FixedAlignment(col)
                                                                       : grid_->ColAlignment(col));
        return QVariant::fromValue(ToQt(a, GridCellText(*grid_, row, col)));
    }
    case Qt::BackgroundRole:
        return QBrush(ToQt(grid_->BackColour(row, col)));
    case Qt::ForegroundRole:
        return QBrush(ToQt(grid_->ForeColour(row, col)));
    case Qt::FontRole:
        return GridCellFont(*grid_, row, col, family_);
    case PicturePathRole:
        if (cell.picture.empty()) {
            return {};
        }
        return QString::fromStdString(cell.picture);
    case PictureAlignmentRole:
        // An empty text makes General count as not numeric, so a General picture sits at the left,
        // vertically centred.
        return QVariant::fromValue(ToQt(cell.pictureAlignment, QString()));
    default:
        return {};
    }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!grid_ || !index.isValid()) {
        return {};
    }
    return CellData(GridRow(index.row()), index.column(), role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!grid_) {
        return {};
    }
    // Only the horizontal header has data, and only while grid row 0 is the header. Every role of
    // a section is that of grid cell (0, section).
    if (orientation != Qt::Horizontal || RowOffset() == 0 || section >= grid_->Cols()) {
        return {};
    }
    return CellData(0, section, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // Items are never editable, so the view changes nothing in the grid through the model.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace pw::ui

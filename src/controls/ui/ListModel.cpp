/*
 * Presents a ListView as a flat Qt table model. Each list item is a row and each declared column a
 * column, and the first column carries the check box when the list has check boxes. The model
 * holds a pointer set at construction or by SetList, does not own the list, and reads it on
 * demand. Reset tells views that the whole list may have changed.
 */
#include "controls/ui/ListModel.h"

#include "controls/ui/GridModel.h"

namespace pw::ui {

ListModel::ListModel(ListView& list, QObject* parent) : QAbstractTableModel(parent), list_(&list) {}

void ListModel::SetList(ListView& list) {
    beginResetModel();
    list_ = &list;
    endResetModel();
}

void ListModel::Reset() {
    beginResetModel();
    endResetModel();
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_->Count());
}

int ListModel::columnCount(const QModelIndex& parent) const {
    // There is always at least one column, so a list with no declared columns still shows its
    // texts; that column gets no header caption.
    return parent.isValid() ? 0 : std::max(1, list_->ColumnCount());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<size_t>(index.row()) >= list_->Count()) {
        return {};
    }
    auto row = static_cast<size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return CellText(list_->Text(row, index.column()));
    case Qt::CheckStateRole:
        if (index.column() == 0 && list_->CheckBoxes()) {
            // Only column 0 of a list with check boxes reports a check state, which Qt draws as
            // the item's check box.
            return list_->Checked(row) ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() < list_->ColumnCount()) {
            return QVariant::fromValue(ToQt(list_->Column(index.column()).alignment));
        }
        return {};
    default:
        return {};
    }
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.column() != 0) {
        return false;
    }
    // Any value other than Qt::Checked, partially checked included, unchecks the item.
    list_->SetChecked(static_cast<size_t>(index.row()), value.toInt() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section >= list_->ColumnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return QString::fromStdString(list_->Column(section).caption);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(ToQt(list_->Column(section).alignment));
    }
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // User checking needs both the list's check boxes and userCheckable_. Without userCheckable_
    // the boxes still show but cannot be toggled.
    if (index.column() == 0 && list_->CheckBoxes() && userCheckable_) {
        f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

} // namespace pw::ui

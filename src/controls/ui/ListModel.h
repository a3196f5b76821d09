#pragma once
// A Qt item model over a pw::ListView: one row per item, one column per
// list column, the check box in column 0. It reads the list on demand and
// copies nothing; call Reset() after the list changed.

#include "controls/ListView.h"

#include <QAbstractTableModel>

namespace pw::ui {

class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListModel(ListView& list, QObject* parent = nullptr);

    ListView& list() { return *list_; }
    void SetList(ListView& list);
    void Reset();
    // Whether a check box can be toggled by clicking the box itself.
    void SetUserCheckable(bool on) { userCheckable_ = on; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    ListView* list_;
    bool userCheckable_ = true;
};

} // namespace pw::ui

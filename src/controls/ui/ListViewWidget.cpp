/*
 * A QTreeView that shows a ListView through a ListModel. The widget owns a default ListView (own_)
 * that model_ is bound to from construction, and SetList rebinds both the list pointer and the
 * model. Refresh resets the model, sizes the columns from twips and copies the list's selected
 * item into the view. The view's current-row changes flow back into the list through
 * SelectionChanged. The mouse and key overrides turn releases into itemClicked and double clicks
 * or Enter into itemDoubleClicked, with clickToggled_ and afterDoubleClick_ letting a double click
 * undo its first click's toggle and skip its final release.
 */
#include "controls/ui/ListViewWidget.h"

#include "controls/Twips.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace pw::ui {

// own_ is declared before list_ and model_, so it is already constructed when model_ binds to it
// here.
ListViewWidget::ListViewWidget(QWidget* parent) : QTreeView(parent), model_(own_) {
    setModel(&model_);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Cells never enter editing; check marks change only through SetCheck or the model's own check
    // handling.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    QFont f = font();
    f.setPointSizeF(10);
    setFont(f);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    // A minimum of 1 pixel lets a narrow twips width apply as given instead of being raised to the
    // style's default minimum.
    header()->setMinimumSectionSize(1);
    connect(header(), &QHeaderView::sectionClicked, this, &ListViewWidget::headerClicked);
    // Only the current row is mirrored into the list, which keeps a single selected item even
    // under extended selection.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ListViewWidget::SelectionChanged);
    // Only changes that name the check-state role, such as those SetCheck emits, count as user
    // check changes; RefreshRows emits with no roles, so a repaint never raises checksChanged.
    connect(&model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.contains(Qt::CheckStateRole)) {
                    emit checksChanged();
                }
            });
}

void ListViewWidget::SetList(ListView& list) {
    list_ = &list;
    // The model is rebound before Refresh so that the reset, column sizing and selection all read
    // the new list.
    model_.SetList(list);
    Refresh();
}

int ListViewWidget::Pixels(double twips) const {
    return TwipsToPixels(twips, logicalDpiX());
}

void ListViewWidget::Refresh() {
    // Reset comes first so ApplyColumns and TextWidth read the current columns and rows;
    // SyncSelection comes last because a reset drops the view's selection.
    model_.Reset();
    ApplyColumns();
    SyncSelection();
}

void ListViewWidget::RefreshRows() {
    // With no rows, index(-1, …) would be invalid, so only the viewport repaint is done.
    if (model_.rowCount() > 0) {
        emit model_.dataChanged(model_.index(0, 0),
                                model_.index(model_.rowCount() - 1, model_.columnCount() - 1));
    }
    viewport()->update();
}

void ListViewWidget::SetToggleCheckOnClick(bool on) {
    toggleOnClick_ = on;
    // The model stops toggling the box itself, so a click on the box toggles once, in
    // mouseReleaseEvent.
    model_.SetUserCheckable(!on);
}

void ListViewWidget::Sort(int column, SortOrder order, SortKind kind) {
    // An out-of-range column is ignored and leaves the list's order unchanged.
    if (column < 0 || column >= list_->ColumnCount()) {
        return;
    }
    list_->Sort(column, order, kind);
    model_.Reset();
    // The view shows whatever index the list reports as selected after sorting.
    SyncSelection();
}

void ListViewWidget::SetFitColumnsToTexts(bool on) {
    fitColumns_ = on;
    ApplyColumns();
}

void ListViewWidget::ApplyColumns() {
    for (int c = 0; c < list_->ColumnCount(); ++c) {
        int width = Pixels(list_->Column(c).width);
        if (fitColumns_) {
            // The fitted width only ever widens: a designed 50 px column whose texts need 80 px
            // becomes 80 px, and one whose texts need 30 px stays at 50 px.
            width = std::max(width, TextWidth(c));
        }
        header()->resizeSection(c, width);
    }
}

int ListViewWidget::TextWidth(int column) const {
    // The item's margins and the focus frame, as the style draws a row.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 6;
    const QFontMetrics items(font());
    int widest = 0;
    // Each row's text is read through the model, so it is measured exactly as displayed; the cost
    // grows with the row count.
    for (size_t row = 0; row < list_->Count(); ++row) {
        widest = std::max(
            widest, items.horizontalAdvance(model_.index(static_cast<int>(row), column).data().toString()));
    }
    if (column == 0 && list_->CheckBoxes()) {
        widest += style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
                  style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this) + 4;
    }
    const QFontMetrics caption(header()->font());
    const int captionWidth = caption.horizontalAdvance(model_.headerData(column, Qt::Horizontal).toString());
    return std::max(widest, captionWidth) + margin;
}

// The blocker stops setCurrentIndex from reaching SelectionChanged and writing the row back into
// the list. A missing or out-of-range selected index leaves nothing selected.
void ListViewWidget::SyncSelection() {
    auto selected = list_->Selected();
    QSignalBlocker block(selectionModel());
    selectionModel()->clearSelection();
    if (selected && *selected < list_->Count()) {
        QModelIndex index = model_.index(static_cast<int>(*selected), 0);
        selectionModel()->setCurrentIndex(index,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
}

void ListViewWidget::SelectionChanged() {
    QModelIndex current = currentIndex();
    if (current.isValid()) {
        list_->Select(static_cast<size_t>(current.row()));
    } else {
        list_->Select(std::nullopt);
    }
}

void ListViewWidget::mousePressEvent(QMouseEvent* event) {
    // A press begins a new click: a release lost while the window was busy
    // with a double click must not swallow it.
    afterDoubleClick_ = false;
    QTreeView::mousePressEvent(event);
}

void ListViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first so Qt's own selection and check handling happen before the row
    // is reported. Only left-button releases count as clicks.
    QTreeView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // The release that ends a double click is no click of its own.
    if (std::exchange(afterDoubleClick_, false)) {
        return;
    }
    QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        return;
    }
    int row = index.row();
    list_->Select(static_cast<size_t>(row));
    if (toggleOnClick_ && list_->CheckBoxes()) {
        bool before = list_->Checked(static_cast<size_t>(row));
        // The state before the toggle is kept so that a following double click on the same row can
        // restore it.
        clickToggled_ = ClickToggle{row, before};
        SetCheck(row, !before);
    }
    emit itemClicked(row);
}

void ListViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    QModelIndex index = indexAt(event->position().toPoint());
    // The first click of the pair toggled the check box: a double click
    // leaves it as it was before.
    std::optional<ClickToggle> toggled = std::exchange(clickToggled_, std::nullopt);
    if (!index.isValid()) {
        return;
    }
    afterDoubleClick_ = true;
    // For example, a first click checks unchecked row 3, and the double click on row 3 sets it
    // back to unchecked; a double click on another row leaves row 3 checked.
    if (toggled && toggled->row == index.row()) {
        SetCheck(toggled->row, toggled->before);
    }
    list_->Select(static_cast<size_t>(index.row()));
    emit itemDoubleClicked(index.row());
}

void ListViewWidget::keyPressEvent(QKeyEvent* event) {
    // The current row is captured before the base handler moves it, so a key move can be told
    // apart from a key that stays put.
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current.isValid()) {
            list_->Select(static_cast<size_t>(current.row()));
            emit itemDoubleClicked(current.row());
        }
        // Enter is accepted even with no current row, so it never reaches the base handler.
        event->accept();
        return;
    case Qt::Key_Space:
        // Without check boxes or a current row, Space falls through to QTreeView's own handling.
        if (list_->CheckBoxes() && current.isValid()) {
            ToggleSelectedChecks();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QTreeView::keyPressEvent(event);
    const QModelIndex now = currentIndex();
    if (keyMoveClicks_ && now.isValid() && now.row() != current.row()) {
        list_->Select(static_cast<size_t>(now.row()));
        emit itemClicked(now.row());
    }
}

// The new state comes from the current row alone. For example, with rows 1 and 2 selected and
// current row 4 unchecked, rows 1, 2 and 4 all become checked. The current row is added when it is
// not among the selected ones.
void ListViewWidget::ToggleSelectedChecks() {
    const int current = currentIndex().row();
    const bool on = !list_->Checked(static_cast<size_t>(current));
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows << index.row();
    }
    if (!rows.contains(current)) {
        rows << current;
    }
    for (int row : rows) {
        SetCheck(row, on);
    }
}

void ListViewWidget::SetCheck(int row, bool on) {
    list_->SetChecked(static_cast<size_t>(row), on);
    QModelIndex first = model_.index(row, 0);
    // Only column 0 is reported, since that is where the check box is drawn.
    emit model_.dataChanged(first, first, {Qt::CheckStateRole});
}

} // namespace pw::ui

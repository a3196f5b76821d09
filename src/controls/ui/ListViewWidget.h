#pragma once
// The list widget: a report-style list over a pw::ListView (columns with
// captions, widths in twips and alignments, check boxes, sorting by column,
// single and double clicks, tool tips). The selected item is kept in the
// pw::ListView. After changing the list, call Refresh().
//
// Keyboard: Enter on the current row is a double click on it; Space sets
// the check boxes of the selected rows to the opposite of the current row's;
// the arrow and page keys move the selection (and, when asked for, act as a
// click on the row they reach).

#include "controls/ListView.h"
#include "controls/ui/ListModel.h"

#include <QTreeView>

#include <optional>

namespace pw::ui {

class ListViewWidget : public QTreeView {
    Q_OBJECT
public:
    explicit ListViewWidget(QWidget* parent = nullptr);

    // The list shown: the widget's own, or one given with SetList (not
    // owned; it must outlive the widget).
    ListView& list() { return *list_; }
    const ListView& list() const { return *list_; }
    void SetList(ListView& list);

    // Shows the list as it is now (columns, rows, checks and selection).
    void Refresh();
    // Repaints the rows after check marks or texts changed (rows the same).
    void RefreshRows();

    // When on, a click anywhere on a row toggles its check box (and the box
    // itself no longer toggles on its own, so a click never counts twice).
    // A double click leaves the check box as it was before its first click.
    void SetToggleCheckOnClick(bool on);

    // When on, a row reached with the keyboard (arrows, page keys, Home,
    // End) is reported as a click on it (itemClicked), check boxes untouched.
    void SetKeyMoveClicks(bool on) { keyMoveClicks_ = on; }

    // When on, every column is at least as wide as its caption and its
    // widest text (the check box included in the first column); the
    // designed width stays the least width.
    void SetFitColumnsToTexts(bool on);

    // Sorts by a column and shows the result.
    void Sort(int column, SortOrder order, SortKind kind = SortKind::Text);

    int Pixels(double twips) const;

signals:
    // A click on a row (after the selection and any check toggle); the
    // second click of a double click is none.
    void itemClicked(int row);
    void itemDoubleClicked(int row);
    void headerClicked(int column);
    // Check marks changed by the user.
    void checksChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyColumns();
    int TextWidth(int column) const;
    void SyncSelection();
    void SelectionChanged();
    void SetCheck(int row, bool on);
    void ToggleSelectedChecks();

    // The check box the last click toggled, and its state before.
    struct ClickToggle {
        int row;
        bool before;
    };

    ListView own_;
    ListView* list_ = &own_;
    ListModel model_;
    bool toggleOnClick_ = false;
    bool keyMoveClicks_ = false;
    bool fitColumns_ = false;
    std::optional<ClickToggle> clickToggled_;
    bool afterDoubleClick_ = false; // the next release ends a double click
};

} // namespace pw::ui

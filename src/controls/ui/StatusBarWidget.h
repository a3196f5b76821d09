#pragma once
// The status bar widget: the panels of a pw::StatusBar (texts, widths in
// twips, alignments, bevels), its line after them, and a progress bar for
// long commands. After
// changing the panels, call Refresh().

#include "controls/StatusBar.h"

#include <QStatusBar>

#include <vector>

class QLabel;
class QProgressBar;

namespace pw::ui {

class StatusBarWidget : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBarWidget(QWidget* parent = nullptr);

    StatusBar& bar() { return *bar_; }
    // Shows another status bar model (not owned).
    void SetBar(StatusBar& bar);
    // Rebuilds the panels when their number changed and shows their texts.
    void Refresh();

    // The progress bar: shown with a range, hidden by HideProgress.
    void ShowProgress(int value, int maximum);
    void HideProgress();
    QProgressBar* progressBar() const { return progress_; }

    // The text shown in a panel (1-based), for tests.
    QString PanelText(int panel) const;
    // The line shown after the panels, for tests.
    QString LineText() const;

private:
    StatusBar own_{1};
    StatusBar* bar_ = &own_;
    std::vector<QLabel*> labels_;
    QLabel* line_;
    QProgressBar* progress_;
};

} // namespace pw::ui

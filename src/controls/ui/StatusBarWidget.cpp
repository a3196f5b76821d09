/*
 * Mirrors a StatusBar model in a QStatusBar: one plain-text label per panel, then a stretching
 * line label, then a progress bar at the right. The widget shows its own one-panel StatusBar until
 * SetBar points it at another. Refresh must follow every model change. It rebuilds the labels only
 * when the panel count differs, and it resets texts, alignments, frames and widths every time.
 */
#include "controls/ui/StatusBarWidget.h"

#include "controls/Twips.h"
#include "controls/ui/GridModel.h"

#include <QLabel>
#include <QProgressBar>

namespace pw::ui {

StatusBarWidget::StatusBarWidget(QWidget* parent)
    : QStatusBar(parent), line_(new QLabel(this)), progress_(new QProgressBar(this)) {
    setSizeGripEnabled(true);
    line_->setObjectName(QStringLiteral("StatusLine"));
    line_->setTextFormat(Qt::PlainText);
    // A long line (a path) is cut at the window's edge instead of widening
    // the window; its whole text is the tool tip.
    line_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Stretch factor 1 gives the line all the space the panels leave.
    addWidget(line_, 1);
    progress_->setTextVisible(false);
    progress_->setMaximumWidth(160);
    progress_->setMaximumHeight(14);
    addPermanentWidget(progress_);
    // The progress bar stays hidden until ShowProgress.
    progress_->hide();
    Refresh();
}

void StatusBarWidget::SetBar(StatusBar& bar) {
    bar_ = &bar;
    Refresh();
}

void StatusBarWidget::Refresh() {
    int count = bar_->PanelCount();
    // Going from 2 panels to 3, for example, deletes both old labels and adds three new ones. The
    // line label is removed and added again, so it always sits after the panels.
    if (static_cast<int>(labels_.size()) != count) {
        for (QLabel* label : labels_) {
            removeWidget(label);
            delete label;
        }
        labels_.clear();
        removeWidget(line_);
        for (int i = 0; i < count; ++i) {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            labels_.push_back(label);
            addWidget(label, 0);
        }
        addWidget(line_, 1);
        line_->show();
    }
    const QString line = QString::fromStdString(bar_->Line());
    line_->setText(line);
    line_->setToolTip(line);
    double dpi = logicalDpiX();
    for (int i = 0; i < count; ++i) {
        // The model numbers its panels from 1, while labels_ is 0-based.
        const StatusPanel& panel = bar_->Panel(i + 1);
        QLabel* label = labels_[static_cast<size_t>(i)];
        label->setText(QString::fromStdString(panel.text));
        label->setAlignment(ToQt(panel.alignment));
        switch (panel.bevel) {
        case PanelBevel::None:
            label->setFrameStyle(QFrame::NoFrame);
            break;
        case PanelBevel::Inset:
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            break;
        case PanelBevel::Raised:
            label->setFrameStyle(QFrame::Panel | QFrame::Raised);
            break;
        }
        // A panel without auto-size gets exactly its twips width; otherwise that width is only a
        // minimum and the label may grow without limit.
        if (panel.autoSize == PanelAutoSize::None) {
            label->setFixedWidth(TwipsToPixels(panel.width, dpi));
        } else {
            label->setMinimumWidth(TwipsToPixels(panel.width, dpi));
            label->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
}

void StatusBarWidget::ShowProgress(int value, int maximum) {
    // A negative maximum becomes 0, which QProgressBar shows as a busy indicator. The value is
    // clamped into the range, so ShowProgress(150, 100) shows 100.
    progress_->setRange(0, std::max(0, maximum));
    progress_->setValue(std::clamp(value, 0, std::max(0, maximum)));
    progress_->show();
}

void StatusBarWidget::HideProgress() {
    progress_->hide();
}

QString StatusBarWidget::LineText() const {
    return line_->text();
}

QString StatusBarWidget::PanelText(int panel) const {
    // A panel number outside 1..count gives an empty string.
    if (panel < 1 || panel > static_cast<int>(labels_.size())) {
        return {};
    }
    return labels_[static_cast<size_t>(panel - 1)]->text();
}

} // namespace pw::ui

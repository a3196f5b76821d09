/*
 * Stores the panels from 0 while callers number them from 1; Panel makes the shift and checks the
 * range.
 */
#include "controls/StatusBar.h"

#include <stdexcept>

namespace pw {

StatusBar::StatusBar(int panels) {
    SetPanelCount(panels);
}

void StatusBar::SetPanelCount(int panels) {
    if (panels < 0) {
        throw std::out_of_range("status bar panel count " + std::to_string(panels) + " is negative");
    }
    panels_.resize(panels);
}

const StatusPanel& StatusBar::Panel(int panel) const {
    if (panel < 1 || panel > PanelCount()) {
        throw std::out_of_range("status bar panel " + std::to_string(panel) + " outside 1.." +
                                std::to_string(PanelCount()));
    }
    return panels_[panel - 1];
}

StatusPanel& StatusBar::Panel(int panel) {
    // This overload reuses the const overload's check; casting away const is valid because the
    // object itself is non-const.
    return const_cast<StatusPanel&>(static_cast<const StatusBar&>(*this).Panel(panel));
}

void StatusBar::ClearTexts() {
    for (auto& panel : panels_) {
        panel.text.clear();
    }
}

} // namespace pw

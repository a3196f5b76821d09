#pragma once
// A status bar of panels, numbered from 1 as the program names them (panels
// 4 and 5 of the main window carry progress texts). A panel number outside
// the bar throws std::out_of_range naming it.

#include "controls/Alignment.h"

#include <string>
#include <utility>
#include <vector>

namespace pw {

enum class PanelBevel { None, Inset, Raised };
// A panel keeps its width, takes the bar's spare width, or fits its text.
enum class PanelAutoSize { None, Spring, Contents };

struct StatusPanel {
    std::string text;
    int width = 1440; // twips
    TextAlignment alignment = TextAlignment::Left;
    PanelBevel bevel = PanelBevel::Inset;
    PanelAutoSize autoSize = PanelAutoSize::None;
};

class StatusBar {
public:
    explicit StatusBar(int panels = 1);

    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Adds default panels at the end or drops the last ones.
    void SetPanelCount(int panels);

    const StatusPanel& Panel(int panel) const;
    StatusPanel& Panel(int panel);

    const std::string& Text(int panel) const { return Panel(panel).text; }
    void SetText(int panel, std::string text) { Panel(panel).text = std::move(text); }
    // Empties the texts of all panels.
    void ClearTexts();

    // The line after the panels: what the last command did, kept apart
    // from the panels' own texts. ClearTexts leaves it.
    const std::string& Line() const { return line_; }
    void SetLine(std::string line) { line_ = std::move(line); }

private:
    std::vector<StatusPanel> panels_;
    std::string line_;
};

} // namespace pw

/*
 * Computes the main window's values without touching a window: the captions, the start tab, the
 * clamped geometry, the date, amount and year boxes, and the keys written at shutdown through the
 * profile calls.
 */
#include "shell/MainWindowState.h"

#include "shell/AppSettings.h"
#include "shell/GlobalState.h"
#include "shell/Profile.h"
#include "text/Val.h"

#include <algorithm>
#include <cstdio>

namespace pw {

std::string MainWindowCaption() {
    return std::string(ProductName) + " for JRA-VAN";
}

int StartTab(int formTab) {
    // Only tabs 1 and 4 are restored; for example, a saved 2 or 0 starts on tab 1.
    return formTab == 1 || formTab == 4 ? formTab : 1;
}

WindowGeometry ClampToMinimum(WindowGeometry g, double minWidth, double minHeight) {
    // Top and left are raised to 0 at least; the size only grows to the minimum and never shrinks.
    g.top = std::max(0.0, g.top);
    g.left = std::max(0.0, g.left);
    g.width = std::max(minWidth, g.width);
    g.height = std::max(minHeight, g.height);
    return g;
}

int ReadTextHtml(const std::string& iniPath) {
    return Val(ReadIni(iniPath, SectionOption, "TextHtml")) == 1 ? 1 : 0;
}

std::vector<std::string> DateBoxEntries(std::chrono::year_month_day today) {
    using namespace std::chrono;
    std::vector<std::string> entries{"開催日"};
    for (int i = 0; i < 8; ++i) {
        year_month_day d{sys_days{today} + days{i}};
        char text[16];
        // The year modulo 100 gives two digits.
        std::snprintf(text, sizeof text, "%02d/%02u/%02u", static_cast<int>(d.year()) % 100,
                      static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
        entries.emplace_back(text);
    }
    return entries;
}

std::string AmountText(std::string_view text) {
    double value = Val(text);
    return value > 0 ? NumberText(value) : "1";
}

std::string StepYear(std::string_view text, int step, int currentYear) {
    int year = static_cast<int>(Val(text));
    // Example: "2020" with step -1 gives "2019"; "abc" or "0" gives currentYear without applying
    // the step.
    if (year <= 0) {
        return std::to_string(currentYear);
    }
    return std::to_string(year + step);
}

void WriteShutdownSettings(const std::string& iniPath, const ShutdownValues& v) {
    // Each call reads and replaces the whole file, so a throw leaves the keys already written in
    // place.
    WriteIni(iniPath, SectionPursewright, "version", VersionText);
    WriteIni(iniPath, SectionPreviewWindow, "FormTab", std::to_string(v.formTab));
    if (v.normal) {
        // The position is saved only in the normal state, so a minimised or maximised window's
        // coordinates do not replace the saved ones.
        WriteWindowGeometry(iniPath, MainPositionKeys, {v.mainTop, v.mainLeft});
    }
    WriteIni(iniPath, SectionNewsViewer, "chkNews", v.chkNews ? "1" : "0");
    WriteIni(iniPath, SectionNewsViewer, "chkNews38", v.chkNews38 ? "1" : "0");
    WriteIni(iniPath, SectionOption, "TextHtml", v.textHtml == 1 ? "1" : "0");
    WriteIni(iniPath, SectionOption, "Money", v.money);
}

} // namespace pw

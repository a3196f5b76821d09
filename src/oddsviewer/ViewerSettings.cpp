#include "oddsviewer/ViewerSettings.h"

#include "shell/Profile.h"
#include "text/Val.h"

#include <algorithm>
#include <cmath>

namespace pw {

std::optional<WindowGeometry> ReadOddsViewerGeometry(const std::string& iniPath) {
    auto read = [&](std::string_view key) { return Val(ReadIni(iniPath, SectionPreviewWindow, key)); };
    WindowGeometry g;
    g.top = std::max(0.0, read("OddsTop"));
    g.left = std::max(0.0, read("OddsLeft"));
    g.width = read("OddsWidth");
    g.height = read("OddsHeight");
    if (!(g.width > 0) || !(g.height > 0)) {
        return std::nullopt;
    }
    return g;
}

void SaveOddsViewerSettings(const std::string& iniPath, const AppSettings& settings,
                            const std::optional<WindowGeometry>& geometry) {
    if (geometry) {
        auto whole = [](double twips) { return std::to_string(std::lround(twips)); };
        WriteIni(iniPath, SectionPreviewWindow, "OddsTop", whole(geometry->top));
        WriteIni(iniPath, SectionPreviewWindow, "OddsLeft", whole(geometry->left));
        WriteIni(iniPath, SectionPreviewWindow, "OddsWidth", whole(geometry->width));
        WriteIni(iniPath, SectionPreviewWindow, "OddsHeight", whole(geometry->height));
    }
    for (size_t i = 0; i < OddsModeKeys.size(); ++i) {
        WriteIni(iniPath, SectionOddsViewer, OddsModeKeys[i], std::to_string(settings.OddsMode[i]));
    }
    WriteIni(iniPath, SectionOption, "OdzHour", std::to_string(settings.OdzHour));
    WriteIni(iniPath, SectionOption, "OdzMinute", std::to_string(settings.OdzMinute));
    WriteIni(iniPath, SectionOption, "OdzStart", std::to_string(settings.OdzStart));
    WriteIni(iniPath, SectionOption, "OdzTime", std::to_string(settings.OdzTime));
}

} // namespace pw

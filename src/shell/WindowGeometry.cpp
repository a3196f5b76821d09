/*
 * Reads and writes one window's place and size in the preview-window section under the keys in
 * GeometryKeys. When the width and height keys are empty, both calls skip the size.
 */
#include "shell/WindowGeometry.h"

#include "shell/AppSettings.h"
#include "shell/Profile.h"
#include "text/Val.h"

#include <algorithm>

namespace pw {
namespace {

double ReadNumber(const std::string& iniPath, std::string_view key) {
    // An empty key reads as 0 without touching the file, which is how a window that keeps only its
    // place gets width and height 0.
    return key.empty() ? 0 : Val(ReadIni(iniPath, SectionPreviewWindow, key));
}

// A saved number as written: single precision, shortest text.
std::string SingleText(double value) {
    // The round trip through float drops the digits a double holds beyond single precision before
    // NumberText formats the value.
    return NumberText(static_cast<double>(static_cast<float>(value)));
}

} // namespace

WindowGeometry ReadWindowGeometry(const std::string& iniPath, const GeometryKeys& keys) {
    return {std::max(0.0, ReadNumber(iniPath, keys.top)), std::max(0.0, ReadNumber(iniPath, keys.left)),
            ReadNumber(iniPath, keys.width), ReadNumber(iniPath, keys.height)};
}

void WriteWindowGeometry(const std::string& iniPath, const GeometryKeys& keys, const WindowGeometry& g) {
    WriteIni(iniPath, SectionPreviewWindow, keys.top, SingleText(g.top));
    WriteIni(iniPath, SectionPreviewWindow, keys.left, SingleText(g.left));
    if (!keys.width.empty() && !keys.height.empty()) {
        WriteIni(iniPath, SectionPreviewWindow, keys.width, SingleText(g.width));
        WriteIni(iniPath, SectionPreviewWindow, keys.height, SingleText(g.height));
    }
}

} // namespace pw

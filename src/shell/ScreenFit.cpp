/*
 * Clamps a window rectangle and a minimum size to a screen's usable area; an empty area changes
 * nothing.
 */
#include "shell/ScreenFit.h"

#include <algorithm>

namespace pw {

ScreenRect FitOnScreen(ScreenRect window, ScreenRect area) {
    if (area.width <= 0 || area.height <= 0) {
        return window;
    }
    window.width = std::min(window.width, area.width);
    window.height = std::min(window.height, area.height);
    // Width is already at most the area's, so the clamp bounds stay ordered; area x 0, width 1920
    // and window x 1800, width 400 give x 1520.
    window.x = std::clamp(window.x, area.x, area.x + area.width - window.width);
    window.y = std::clamp(window.y, area.y, area.y + area.height - window.height);
    return window;
}

MinimumSize FitMinimum(MinimumSize designed, ScreenRect area, int frameWidth, int frameHeight) {
    if (area.width <= 0 || area.height <= 0) {
        return designed;
    }
    return {std::max(0, std::min(designed.width, area.width - frameWidth)),
            std::max(0, std::min(designed.height, area.height - frameHeight))};
}

} // namespace pw

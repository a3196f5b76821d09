#pragma once
// Where a window goes on a screen: the rule that keeps every window whole
// on the screen it opens on, whatever place and size the settings file or
// its design asks for.

namespace pw {

// A rectangle in pixels: left, top, width, height.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The window's rectangle (its frame included) made to fit the usable area
// of a screen: a width or height the area cannot hold shrinks to the area's,
// and a window reaching past an edge moves back inside, so that the whole
// window is on the screen. A window already inside is returned unchanged;
// an empty area changes nothing.
ScreenRect FitOnScreen(ScreenRect window, ScreenRect area);

// The size a window may not go below on a screen of the given usable size:
// the designed minimum, lowered to what the screen holds beside the frame.
// Width and height of 0 mean no minimum.
struct MinimumSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const MinimumSize&, const MinimumSize&) = default;
};
MinimumSize FitMinimum(MinimumSize designed, ScreenRect area, int frameWidth, int frameHeight);

} // namespace pw

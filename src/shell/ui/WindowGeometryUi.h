#pragma once
// Puts a window where its saved geometry says and reads where the user left
// it: the one place where the program's windows meet their saved places and
// the screen they open on.

#include "shell/WindowGeometry.h"

#include <optional>

class QWidget;

namespace pw {

// Moves the window to the saved top and left and, when a size is kept,
// gives it that size; then keeps it whole on the screen (FitWindowToScreen).
void ApplyWindowGeometry(QWidget& window, const WindowGeometry& geometry);

// Keeps the window whole on the usable area of the screen nearest to it: a
// minimum size the screen cannot hold is lowered to it, a window larger than
// the screen shrinks to it, and one reaching past an edge (a place saved on
// a larger or another screen) moves back inside. The window's frame counts
// when it is known.
void FitWindowToScreen(QWidget& window);

// The window's place and size in twips; nothing while it is minimised,
// maximised or full screen, whose places are not kept.
std::optional<WindowGeometry> CaptureWindowGeometry(const QWidget& window);

} // namespace pw

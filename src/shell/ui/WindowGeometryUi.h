#pragma once
// Puts a window where its saved geometry says and reads where the user left
// it: the one place where the program's windows meet their saved places.

#include "shell/WindowGeometry.h"

#include <optional>

class QWidget;

namespace pw {

// Moves the window to the saved top and left and, when a size is kept,
// gives it that size.
void ApplyWindowGeometry(QWidget& window, const WindowGeometry& geometry);

// The window's place and size in twips; nothing while it is minimised,
// maximised or full screen, whose places are not kept.
std::optional<WindowGeometry> CaptureWindowGeometry(const QWidget& window);

} // namespace pw

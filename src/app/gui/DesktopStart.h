#pragma once
// The desktop program's start-up in the order of the program's Main
// procedure (steps 1 to 22): one program per home folder, the settings and
// the state of this run, JV-Link, and the main window with the windows it
// opens. The desktop program then runs the window's event loop; developer
// tools drive the started window instead.

#include <functional>
#include <string>

namespace pw {

class MainWindow;

// Starts on the home folder (the default home when empty) inside a running
// QApplication and returns what `run` returns for the started main window.
// startErrors counts the start-up errors printed to stderr where nobody can
// answer a box (the offscreen platform). A program that cannot start (home
// folder in use or not writable, settings unreadable) prints why, shows it
// in a box when there is a screen, and returns 1 without calling run.
int RunDesktop(std::string home, const std::function<int(MainWindow& window, int startErrors)>& run);

} // namespace pw

/*
 * Waits while keeping the interface responsive; pumping both before and after the sleep handles
 * events that queue up during it.
 */
#include "text/Progress.h"

#include <chrono>
#include <thread>

namespace pw {

void Wait(Progress& progress, int milliseconds) {
    progress.Pump();
    if (milliseconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    progress.Pump();
}

} // namespace pw

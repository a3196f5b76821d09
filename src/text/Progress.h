#pragma once
// How long operations report progress and keep the user interface alive.
// The desktop program shows the texts in status-bar panels 4 and 5 and pumps
// its event loop; the command line prints them.

#include <string_view>

namespace pw {

class Progress {
public:
    virtual ~Progress() = default;
    // Shows text in the progress panel 4 or 5 of the status bar.
    virtual void SetText(int panel, std::string_view text) = 0;
    // Handles pending user-interface events.
    virtual void Pump() = 0;
};

// A Progress that shows nothing, for callers without a user interface.
class NullProgress : public Progress {
public:
    void SetText(int, std::string_view) override {}
    void Pump() override {}
};

// Handles pending events, sleeps the given milliseconds, handles pending
// events again.
void Wait(Progress& progress, int milliseconds);

} // namespace pw

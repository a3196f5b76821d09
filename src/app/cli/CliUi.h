#pragma once
// Progress and messages of long operations on the command line.

#include "text/Messages.h"
#include "text/Progress.h"

#include <chrono>
#include <iosfwd>
#include <string>
#include <string_view>

namespace pw::cli {

// Status panels 4 and 5 on the command line. On a terminal (live) the two
// texts are shown as one line that is rewritten in place; otherwise nothing
// is printed while the operation runs. Finish clears the line and prints
// the last text of each panel once.
class CliProgress : public Progress {
public:
    CliProgress(std::ostream& out, bool live);

    void SetText(int panel, std::string_view text) override;
    // Redraws the live line when its text changed and the last drawing is
    // not too recent.
    void Pump() override;

    // Removes the live line (before other output goes to the terminal).
    void ClearLine();
    // Clears the live line and prints the final texts of panels 4 and 5.
    void Finish();

private:
    void Draw();

    std::ostream& out_;
    bool live_;
    bool drawn_ = false;   // the live line is on the terminal
    bool pending_ = false; // the texts changed since the line was drawn
    std::string panel4_;
    std::string panel5_;
    std::chrono::steady_clock::time_point lastDraw_{};
};

// Messages on stderr; questions take the safe answer (no).
class CliMessages : public Messages {
public:
    // progress, when given, has its live line cleared before a message.
    explicit CliMessages(std::ostream& err, CliProgress* progress = nullptr);

    void Show(std::string_view text, MessageIcon icon = MessageIcon::None) override;
    bool Ask(std::string_view text) override;

    // The number of messages shown with the error icon.
    int Errors() const { return errors_; }

private:
    std::ostream& err_;
    CliProgress* progress_;
    int errors_ = 0;
};

// True when the stream is the process's standard output and that is a terminal.
bool IsLiveTerminal(const std::ostream& out);

} // namespace pw::cli

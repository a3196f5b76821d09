/*
 * Keeps the latest text of status panels 4 and 5 and, only on a live terminal, redraws them as one
 * line rewritten with a carriage return at most every 50 ms. CliMessages clears that line before
 * writing to stderr, so messages never share it, counts error-icon messages and answers every
 * question with no. Finish must come last: it removes the line and prints each non-empty panel
 * once.
 */
#include "app/cli/CliUi.h"

#include <iostream>
#include <unistd.h>

namespace pw::cli {
namespace {

// Redraw the live line at most this often; the last text is shown by Finish.
constexpr std::chrono::milliseconds kRedraw{50};

} // namespace

CliProgress::CliProgress(std::ostream& out, bool live) : out_(out), live_(live) {}

void CliProgress::SetText(int panel, std::string_view text) {
    (panel == 4 ? panel4_ : panel5_).assign(text);
    // Not live leaves pending_ false, so Pump never draws and the texts appear only through
    // Finish.
    pending_ = live_;
    Pump();
}

void CliProgress::Pump() {
    if (!pending_) {
        return;
    }
    auto now = std::chrono::steady_clock::now();
    // The first drawing is immediate; a text set within 50 ms of the last drawing stays pending
    // until a later Pump.
    if (!drawn_ || now - lastDraw_ >= kRedraw) {
        lastDraw_ = now;
        Draw();
    }
}

void CliProgress::Draw() {
    // "\033[K" clears what a longer earlier text left on the line.
    out_ << "\r" << panel4_ << (panel4_.empty() || panel5_.empty() ? "" : "  ") << panel5_ << "\033[K"
         << std::flush;
    drawn_ = true;
    pending_ = false;
}

void CliProgress::ClearLine() {
    if (drawn_) {
        out_ << "\r\033[K" << std::flush;
        drawn_ = false;
    }
}

void CliProgress::Finish() {
    // Dropping the pending flag keeps a later Pump from redrawing over the final output.
    pending_ = false;
    ClearLine();
    if (!panel4_.empty()) {
        out_ << panel4_ << "\n";
    }
    if (!panel5_.empty()) {
        out_ << panel5_ << "\n";
    }
    out_ << std::flush;
}

CliMessages::CliMessages(std::ostream& err, CliProgress* progress) : err_(err), progress_(progress) {}

void CliMessages::Show(std::string_view text, MessageIcon icon) {
    if (progress_) {
        progress_->ClearLine();
    }
    if (icon == MessageIcon::Error) {
        ++errors_;
    }
    err_ << text << "\n" << std::flush;
}

bool CliMessages::Ask(std::string_view text) {
    if (progress_) {
        progress_->ClearLine();
    }
    err_ << text << " -> no\n" << std::flush;
    return false;
}

bool IsLiveTerminal(const std::ostream& out) {
    // Compares the stream object itself, so another stream writing to the same terminal is not
    // treated as live.
    return &out == &std::cout && ::isatty(STDOUT_FILENO) == 1;
}

} // namespace pw::cli

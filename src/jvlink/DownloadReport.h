#pragma once
// The failures of the downloads one command runs, reported once when the
// command ends: the windows show the first failure in their progress panel
// and in one message box, with the text the command line prints for a failed
// download.

#include "jvlink/JvKAISAI.h"
#include "text/Messages.h"

#include <set>
#include <string>

namespace pw {

class Progress;

class DownloadReport {
public:
    // Notes the result of one download; a result that is not Ok() is a
    // failure.
    void Add(const DownloadResult& result);
    // Notes the error messages a download showed itself, so the report does
    // not show a second box for them.
    void NoteShownErrors(int count) { shownErrors_ += count; }

    bool Failed() const { return failures_ > 0; }
    // The races and runners the downloads stored, each counted once.
    int Races() const { return static_cast<int>(races_.size()); }
    int Runners() const { return static_cast<int>(runners_.size()); }
    int Failures() const { return failures_; }
    // What went wrong first, naming the request or file.
    const std::string& FirstFailure() const { return first_; }
    // The message: the first failure, and how many other downloads failed.
    std::string MessageText() const;

    // The line a command shows when its downloads end, kept until the next
    // command: "確定情報: 72 レース 1016 頭" (the runners only when asked
    // for), "全オッズ成績: 72 レース", "該当データなし" when nothing came;
    // failed downloads are counted after what came ("　失敗 2 件").
    std::string SummaryLine(std::string_view command, bool withRunners) const;

    // When a download failed: the first failure in panel 4 with panel 5
    // emptied, so that no earlier text claims success, and one message box
    // (error icon) unless a download showed its own error already.
    // Nothing when every download succeeded.
    void Show(Progress& progress, Messages& messages) const;

private:
    int failures_ = 0;
    int shownErrors_ = 0;
    std::set<std::string> races_;
    std::set<std::string> runners_;
    std::string first_;
};

// Passes messages and questions on, counting the messages shown with the
// error icon.
class ErrorCountingMessages : public Messages {
public:
    explicit ErrorCountingMessages(Messages& target) : target_(target) {}
    void Show(std::string_view text, MessageIcon icon = MessageIcon::None) override;
    bool Ask(std::string_view text) override { return target_.Ask(text); }
    int Errors() const { return errors_; }

private:
    Messages& target_;
    int errors_ = 0;
};

} // namespace pw

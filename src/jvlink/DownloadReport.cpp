/*
 * Collects the results of the downloads that one command runs: the race and runner keys of every
 * result are merged into sets so each counts once, and the failures are counted with only the
 * first one's detail kept. MessageText, SummaryLine and Show all build their output from this
 * state once the command has finished adding results.
 */
#include "jvlink/DownloadReport.h"

#include "text/Progress.h"

namespace pw {

void DownloadReport::Add(const DownloadResult& result) {
    races_.insert(result.races.begin(), result.races.end());
    runners_.insert(result.runners.begin(), result.runners.end());
    if (result.Ok()) {
        return;
    }
    // The count is checked before it is incremented, so only the first failure's detail is kept.
    if (failures_++ == 0) {
        first_ = result.detail;
    }
}

std::string DownloadReport::MessageText() const {
    std::string text = first_;
    if (failures_ > 1) {
        text += "\nほか " + std::to_string(failures_ - 1) + " 件のダウンロードも失敗しました";
    }
    return text;
}

std::string DownloadReport::SummaryLine(std::string_view command, bool withRunners) const {
    const bool fetched = Races() > 0 || (withRunners && Runners() > 0);
    std::string line;
    if (fetched) {
        line = std::string(command) + ": " + std::to_string(Races()) + " レース";
        if (withRunners) {
            line += " " + std::to_string(Runners()) + " 頭";
        }
    } else if (!Failed()) {
        return "該当データなし";
    } else {
        line = std::string(command) + ":";
    }
    if (Failed()) {
        // After the counts a full-width space separates the failures; after the bare "command:" a
        // plain space is used.
        line += (fetched ? "　失敗 " : " 失敗 ") + std::to_string(failures_) + " 件";
    }
    return line;
}

void DownloadReport::Show(Progress& progress, Messages& messages) const {
    if (!Failed()) {
        return;
    }
    progress.SetText(4, first_);
    progress.SetText(5, "");
    // The box is skipped when downloads already showed errors themselves and reported them through
    // NoteShownErrors.
    if (shownErrors_ == 0) {
        messages.Show(MessageText(), MessageIcon::Error);
    }
}

void ErrorCountingMessages::Show(std::string_view text, MessageIcon icon) {
    if (icon == MessageIcon::Error) {
        ++errors_;
    }
    target_.Show(text, icon);
}

} // namespace pw

#include "jvlink/DownloadReport.h"

#include "text/Progress.h"

namespace pw {

void DownloadReport::Add(const DownloadResult& result) {
    if (result.Ok()) {
        return;
    }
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

void DownloadReport::Show(Progress& progress, Messages& messages) const {
    if (!Failed()) {
        return;
    }
    progress.SetText(4, first_);
    progress.SetText(5, "");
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

/*
 * Opens the system folder dialog and normalises its answer so a chosen folder always ends with
 * "/".
 */
#include "shell/ui/PickFolder.h"

#include <QFileDialog>

namespace pw {

std::string PickFolder(const std::string& prompt, const std::string& initial) {
    const QString title =
        prompt.empty() ? QStringLiteral("フォルダを選択して下さい。") : QString::fromStdString(prompt);
    const QString folder = QFileDialog::getExistingDirectory(nullptr, title, QString::fromStdString(initial));
    // A cancelled dialog yields an empty string; it is checked first so back() below never sees an
    // empty path.
    if (folder.isEmpty()) {
        return {};
    }
    std::string path = folder.toStdString();
    if (path.back() != '/') {
        path += '/';
    }
    return path;
}

} // namespace pw

#pragma once
// The settings dialog of the program's JV-Link (the source-folder stand-in):
// the folder it serves the data from and the folder it keeps its downloaded
// copies in, each with "参照". "OK" writes the stand-in's own settings file
// (StandInSettings.h); an empty folder or one that cannot be written is
// reported and the dialog stays open. Opened by "設定内容" and at start-up
// when the save folder is missing.

#include "shell/ui/PickFolder.h"
#include "text/Messages.h"

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

namespace pw {

class StandInSettingsDialog final : public QDialog {
    Q_OBJECT
public:
    StandInSettingsDialog(std::string home, Messages& messages, FolderPicker picker = PickFolder,
                          QWidget* parent = nullptr);

    QLineEdit* SourceBox() const { return source_; }
    QLineEdit* SaveBox() const { return save_; }
    QPushButton* OkButton() const { return ok_; }

private:
    void Browse(QLineEdit* box, const std::string& prompt);
    void Ok();

    std::string home_;
    Messages& messages_;
    FolderPicker picker_;
    QLineEdit* source_ = nullptr;
    QLineEdit* save_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// Shows the dialog modally over parent with message boxes; true when the
// settings were saved. The main window's "設定内容".
bool EditStandInSettings(const std::string& home, QWidget* parent);

} // namespace pw

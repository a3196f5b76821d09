#pragma once
// The settings dialog "初期設定": five framed folder rows (text box and
// "参照"), "表示・非表示" (no action), "ｷｬﾝｾﾙ" and "OK". "OK" applies
// ApplyFolderRows (SettingsDialogRules.h): asks before creating a missing
// folder, stores and writes the five folders and refreshes the folder
// variables; "ｷｬﾝｾﾙ" changes nothing.

#include "shell/GlobalState.h"
#include "shell/ui/PickFolder.h"
#include "text/Messages.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace pw {

class SettingsDialog final : public QDialog {
    Q_OBJECT
public:
    // The dialog over the program's state; questions go to messages, "参照"
    // asks picker (PickFolder in the program).
    SettingsDialog(GlobalState& state, Messages& messages, FolderPicker picker = PickFolder,
                   QWidget* parent = nullptr);

    // The controls of row i (0..4), for tests and screenshots.
    QLineEdit* FolderBox(int row) const;
    QPushButton* BrowseButton(int row) const;
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void Browse(int row);
    void Ok();

    GlobalState& state_;
    Messages& messages_;
    FolderPicker picker_;
    QLineEdit* boxes_[5] = {};
    QPushButton* browse_[5] = {};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace pw

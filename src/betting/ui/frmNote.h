#pragma once
// The note-bet window ("ノートベット"): lists the vote logs of a year and the
// votes of a log, shows the profit-and-loss report of a vote or of all
// votes, and edits bet files as plain text (open, clear, save as new,
// overwrite, save the report, print).

#include "controls/StatusBar.h"
#include "shell/GlobalState.h"
#include "text/Messages.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace pw {

namespace ui {
class StatusBarWidget;
}

// What the window asks of its surroundings; tests replace these.
struct NoteHooks {
    // The open-file dialog: a path, or "" when cancelled.
    std::function<QString(const QString& dir, const QStringList& filters)> openFile;
    // Prints the text; none: the print dialog.
    std::function<void(const QString& text)> print;
};

class frmNote : public QWidget {
    Q_OBJECT
public:
    using Hooks = NoteHooks;

    // meetingDate: the first loaded meeting's date, if any.
    frmNote(GlobalState& state, Messages& messages, std::optional<QDate> meetingDate, Hooks hooks = {},
            QWidget* parent = nullptr);

    // The commands, as the controls run them.
    void SetYear(int year);  // fills the log list
    void StepYear(int step); // up -1, down +1
    void SelectLog(int row);
    void SelectVote(int row);
    void OpenFile();
    void ClearText();
    void SaveAsNew();
    void Overwrite();  // "上書保存"
    void SaveReport(); // "履歴保存"
    void PrintText();  // "プリント"

    // For tests and the screenshots.
    QListWidget* logList() const { return logList_; }
    QListWidget* voteList() const { return voteList_; }
    QListWidget* dateList() const { return dateList_; }
    QPlainTextEdit* textBox() const { return text_; }
    QRadioButton* csvOption() const { return csv_; }
    int year() const { return year_; }
    const StatusBar& status() const { return status_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString Extension() const;
    void ShowPanels();
    std::string CurrentLogName() const;
    // Writes the text box to the file; false, with a message, when it was
    // not written (a character CP932 cannot hold, a file error).
    bool WriteText(const std::string& path);

    GlobalState& state_;
    Messages& messages_;
    Hooks hooks_;
    std::optional<QDate> meetingDate_;
    int year_ = 0;
    StatusBar status_{2};

    QRadioButton* bet_ = nullptr;
    QRadioButton* csv_ = nullptr;
    QListWidget* dateList_ = nullptr;
    QLabel* yearLabel_ = nullptr;
    QListWidget* logList_ = nullptr;
    QListWidget* voteList_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    ui::StatusBarWidget* statusBar_ = nullptr;
};

} // namespace pw

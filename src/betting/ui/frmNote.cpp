/*
 * A window for keeping note bets. It builds a fixed-width side panel of controls beside a text
 * editor that has a two-panel status bar, and connects each control to one command method.
 * Choosing a year fills the log list. Clicking a log fills the vote list, and clicking a vote
 * loads its report into the editor. Status panel 2 holds the current file path and is the state
 * the file commands share: opening, saving as new and picking a vote set it, clearing empties it,
 * and overwrite and report save write back to it. Every write passes through WriteText.
 */
#include "betting/ui/frmNote.h"

#include "betting/NoteFile.h"
#include "betting/NoteReport.h"
#include "controls/ui/Fonts.h"
#include "controls/ui/QtText.h"
#include "controls/ui/StatusBarWidget.h"
#include "shell/ui/WindowGeometryUi.h"
#include "text/FileIO.h"
#include "text/Sjis.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

namespace pw {
namespace {

// Short name for ui::FromUtf8, used on the std::string results of the log and file helpers.
constexpr auto& Q = ui::FromUtf8;

// Indexed by QDate::dayOfWeek, which runs from 1 for Monday to 7 for Sunday. Index 0 is the empty
// entry that dayOfWeek returns for an invalid date.
const char* const kWeekdays[] = {"", "月", "火", "水", "木", "金", "土", "日"};

// The button is owned by the parent. Its icon comes from the parent's style, and autoRaise is off
// so the button always draws its frame.
QToolButton* PictureButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setAutoRaise(false);
    return b;
}

} // namespace

// Builds and connects the controls, restores the stored window place, puts the meeting date (or
// today) into status panel 1, and loads the logs of that date's year.
frmNote::frmNote(GlobalState& state, Messages& messages, std::optional<QDate> meetingDate, Hooks hooks,
                 QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), messages_(messages), hooks_(std::move(hooks)),
      meetingDate_(meetingDate) {
    setObjectName(QStringLiteral("frmNote"));
    setWindowTitle(QStringLiteral("ノートベット"));
    auto* root = new QHBoxLayout(this);

    auto* frame = new QGroupBox(QStringLiteral("買目の作成と編集"), this);
    auto* side = new QVBoxLayout(frame);
    auto* options = new QHBoxLayout;
    bet_ = new QRadioButton(QStringLiteral("BET FILE"), frame);
    csv_ = new QRadioButton(QStringLiteral("CSV FILE"), frame);
    bet_->setChecked(true);
    options->addWidget(bet_);
    options->addWidget(csv_);
    side->addLayout(options);

    dateList_ = new QListWidget(frame);
    dateList_->setObjectName(QStringLiteral("DateList"));
    const QDate today = QDate::currentDate();
    // Seven dates, from three days before today to three days after. Row 3 is today.
    for (int d = -3; d <= 3; ++d) {
        dateList_->addItem(today.addDays(d).toString(QStringLiteral("yyyy/MM/dd")));
    }
    // Preselects row 4, the day after today, which SaveAsNew uses when the user picks nothing
    // else.
    dateList_->setCurrentRow(4);
    // Tall enough for all seven rows plus a 6-pixel margin, so the list never needs to scroll.
    dateList_->setMaximumHeight(7 * dateList_->sizeHintForRow(0) + 6);
    side->addWidget(dateList_);

    auto* yearRow = new QHBoxLayout;
    yearLabel_ = new QLabel(frame);
    yearLabel_->setAlignment(Qt::AlignCenter);
    auto* up = new QToolButton(frame);
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(frame);
    down->setArrowType(Qt::DownArrow);
    yearRow->addWidget(yearLabel_, 1);
    yearRow->addWidget(up);
    yearRow->addWidget(down);
    side->addLayout(yearRow);

    auto* pictures = new QHBoxLayout;
    QToolButton* open = PictureButton(frame, QStyle::SP_DialogOpenButton, QStringLiteral("開く"));
    QToolButton* clear = PictureButton(frame, QStyle::SP_DialogResetButton, QStringLiteral("クリア"));
    QToolButton* saveNew = PictureButton(frame, QStyle::SP_DialogSaveButton, QStringLiteral("新規保存"));
    pictures->addWidget(open);
    pictures->addWidget(clear);
    pictures->addWidget(saveNew);
    side->addLayout(pictures);
    auto* overwrite = new QPushButton(QStringLiteral("上書保存"), frame);
    auto* print = new QPushButton(QStringLiteral("プリント"), frame);
    auto* saveReport = new QPushButton(QStringLiteral("履歴保存"), frame);
    auto* close = new QPushButton(QStringLiteral("閉じる"), frame);
    for (QPushButton* b : {overwrite, print, saveReport, close}) {
        side->addWidget(b);
    }
    logList_ = new QListWidget(frame);
    logList_->setObjectName(QStringLiteral("LogList"));
    voteList_ = new QListWidget(frame);
    voteList_->setObjectName(QStringLiteral("VoteList"));
    side->addWidget(logList_, 1);
    side->addWidget(voteList_, 2);
    frame->setFixedWidth(200);
    root->addWidget(frame);

    auto* right = new QVBoxLayout;
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setFont(ProgramFont(GridFontFamily, 12));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    right->addWidget(text_, 1);
    statusBar_ = new ui::StatusBarWidget(this);
    // Panel 1 shows the date. Panel 2 stretches over the rest of the bar and shows the current
    // file path.
    status_.Panel(1).width = 1800;
    status_.Panel(2).autoSize = PanelAutoSize::Spring;
    statusBar_->SetBar(status_);
    right->addWidget(statusBar_);
    root->addLayout(right, 1);

    connect(up, &QToolButton::clicked, this, [this] { StepYear(-1); });
    connect(down, &QToolButton::clicked, this, [this] { StepYear(1); });
    connect(logList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SelectLog(logList_->row(item)); });
    connect(voteList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SelectVote(voteList_->row(item)); });
    connect(open, &QToolButton::clicked, this, &frmNote::OpenFile);
    connect(clear, &QToolButton::clicked, this, &frmNote::ClearText);
    connect(saveNew, &QToolButton::clicked, this, &frmNote::SaveAsNew);
    connect(overwrite, &QPushButton::clicked, this, &frmNote::Overwrite);
    connect(print, &QPushButton::clicked, this, &frmNote::PrintText);
    connect(saveReport, &QPushButton::clicked, this, &frmNote::SaveReport);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // The resize comes after the stored geometry, so the window opens at 900 by 640.
    // FitWindowToScreen runs last so that it works on that final size.
    ApplyWindowGeometry(*this, ReadWindowGeometry(state_.IniPath, NoteBetPositionKeys));
    resize(900, 640);
    FitWindowToScreen(*this);

    const QDate shown = meetingDate_.value_or(today);
    status_.SetText(1, shown.toString(QStringLiteral("yy年M月d日")).toStdString() + "(" +
                           kWeekdays[shown.dayOfWeek()] + ")");
    // The year list follows the meeting's year when there is one, so the logs of an older meeting
    // are listed first.
    SetYear(meetingDate_ ? meetingDate_->year() : today.year());
}

// The chosen radio button decides the extension. The open-file filters and the name of a new save
// both use it.
QString frmNote::Extension() const {
    return csv_->isChecked() ? QStringLiteral(".csv") : QStringLiteral(".bet");
}

// Text set on status_ only changes the model; each command calls this afterwards so the bar shows
// the change.
void frmNote::ShowPanels() {
    statusBar_->Refresh();
}

// Only the log list is rebuilt here. LogFilesOfYear decides which files in the log directory
// belong to the year.
void frmNote::SetYear(int year) {
    year_ = year;
    yearLabel_->setText(QString::number(year));
    logList_->clear();
    for (const std::string& name : LogFilesOfYear(state_.LogDir, year)) {
        logList_->addItem(Q(name));
    }
}

// There is no bound on the year; each click moves it by one and lists that year's logs.
void frmNote::StepYear(int step) {
    SetYear(year_ + step);
}

// Gives an empty name when no log is selected. SelectVote uses that empty name to do nothing.
std::string frmNote::CurrentLogName() const {
    QListWidgetItem* item = logList_->currentItem();
    return item ? item->text().toStdString() : std::string();
}

// A row outside the list is ignored. Setting the current row first makes CurrentLogName return
// this log for the lookup below. The log path is state_.LogDir and the name joined directly, with
// no separator added.
void frmNote::SelectLog(int row) {
    if (row < 0 || row >= logList_->count()) {
        return;
    }
    logList_->setCurrentRow(row);
    text_->clear();
    voteList_->clear();
    for (const std::string& entry : VoteListEntries(state_.LogDir + CurrentLogName())) {
        voteList_->addItem(Q(entry));
    }
}

// Needs both a vote row in range and a selected log.
void frmNote::SelectVote(int row) {
    const std::string log = CurrentLogName();
    if (row < 0 || row >= voteList_->count() || log.empty()) {
        return;
    }
    voteList_->setCurrentRow(row);
    QString report = Q(Tohyo_PL(state_.LogDir, log, row, state_.DenDir));
    // Line breaks in the report are turned from CR LF into LF so that the editor holds single
    // newlines.
    text_->setPlainText(report.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Panel 2 now names the report file, so Overwrite and SaveReport write to it.
    status_.SetText(2, state_.LogDir + ReportFileName(log, row));
    ShowPanels();
}

// The filters are built from the meeting date, or from today when there is none. For example, with
// ".bet", the day filter matches names that start with the date's yyMMdd and end in ".bet", and
// the month filter uses yyMM the same way.
void frmNote::OpenFile() {
    const QDate d = meetingDate_.value_or(QDate::currentDate());
    const QString day = d.toString(QStringLiteral("yyMMdd")), month = d.toString(QStringLiteral("yyMM"));
    const QString ext = Extension();
    const QStringList filters = {
        QStringLiteral("当日ﾌｧｲﾙ (%1*%2)").arg(day, ext),
        QStringLiteral("当月ﾌｧｲﾙ (%1*%2)").arg(month, ext),
        QStringLiteral("全日ﾌｧｲﾙ (*%1)").arg(ext),
        QStringLiteral("全てのﾌｧｲﾙ (*)"),
    };
    const QString dir = Q(state_.BetDir);
    // A test hook can replace the dialog. The Qt dialog receives the four filters joined by ";;".
    const QString path = hooks_.openFile
                             ? hooks_.openFile(dir, filters)
                             : QFileDialog::getOpenFileName(this, QStringLiteral("ファイルを開く"), dir,
                                                            filters.join(QStringLiteral(";;")));
    // An empty path means the dialog was cancelled, and the text and path stay as they were.
    if (path.isEmpty()) {
        return;
    }
    std::optional<std::string> bytes = ReadFileBytes(path.toStdString());
    if (!bytes) {
        messages_.Show("ファイルが見つかりません", MessageIcon::Error);
        return;
    }
    // The file bytes are read as Shift-JIS and their CR LF line ends become LF, the same as a
    // report's.
    QString text = Q(FromSjis(*bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_->setPlainText(text);
    // Recording the opened path lets Overwrite write back to the same file.
    status_.SetText(2, path.toStdString());
    ShowPanels();
}

// Emptying panel 2 also clears the path that Overwrite and SaveReport read.
void frmNote::ClearText() {
    text_->clear();
    status_.SetText(2, "");
    ShowPanels();
}

// The whole text is checked before the file is touched. NoteFileBytes gives the bytes to store,
// and WriteFileAtomically writes them.
bool frmNote::WriteText(const std::string& path) {
    const std::string text = text_->toPlainText().toStdString();
    if (std::optional<UnwritableChar> bad = FirstUnwritable(text)) {
        messages_.Show(UnwritableMessage(*bad), MessageIcon::Error); // the file stays as it was
        return false;
    }
    // Any exception from converting or writing becomes an error message showing its what() text.
    // The result tells SaveAsNew whether to record the path.
    try {
        WriteFileAtomically(path, NoteFileBytes(text));
        return true;
    } catch (const std::exception& e) {
        messages_.Show(e.what(), MessageIcon::Error);
        return false;
    }
}

// The date list must have a current row, which the constructor preselects.
void frmNote::SaveAsNew() {
    QListWidgetItem* date = dateList_->currentItem();
    if (!date) {
        messages_.Show("ファイル名リストを設定してください", MessageIcon::Error);
        return;
    }
    // The row's "yyyy/MM/dd" text becomes "yyyyMMdd" for the file name.
    const std::string ymd = QDate::fromString(date->text(), QStringLiteral("yyyy/MM/dd"))
                                .toString(QStringLiteral("yyyyMMdd"))
                                .toStdString();
    std::error_code ec;
    // The bet directory is created if needed. Its error code is not checked here; only a failed
    // write below shows a message.
    std::filesystem::create_directories(state_.BetDir, ec);
    // An empty result from NewNoteFileName means no name could be made, and it gives the same
    // message as having no date.
    const std::string path = NewNoteFileName(state_.BetDir, ymd, Extension().toStdString());
    if (path.empty()) {
        messages_.Show("ファイル名リストを設定してください", MessageIcon::Error);
        return;
    }
    // Panel 2 changes only after a successful write, so a refused save leaves the old path in
    // place.
    if (WriteText(path)) {
        status_.SetText(2, path);
        ShowPanels();
    }
}

void frmNote::Overwrite() {
    // The path is a reference into status_. It stays valid through the write because WriteText
    // does not change the status bar.
    const std::string& path = status_.Text(2);
    // MayOverwrite decides whether the path in panel 2 may be written, for example an empty path
    // after ClearText.
    if (!MayOverwrite(path)) {
        messages_.Show("ファイルが見つかりません", MessageIcon::Error);
        return;
    }
    WriteText(path);
}

void frmNote::SaveReport() {
    const std::string& path = status_.Text(2);
    // MaySaveReport judges the text and the path. This method shows no message of its own when the
    // save is refused.
    if (!MaySaveReport(text_->toPlainText().toStdString(), path)) {
        return;
    }
    WriteText(path);
}

void frmNote::PrintText() {
    const QString text = text_->toPlainText();
    // Text made only of whitespace prints nothing.
    if (text.trimmed().isEmpty()) {
        return;
    }
    if (hooks_.print) {
        hooks_.print(text);
        return;
    }
    // The editor's text is laid out in a QTextDocument with the editor's own font and size, so the
    // printout matches the screen.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    QTextDocument doc;
    doc.setDefaultFont(ProgramFont(GridFontFamily, 12));
    doc.setPlainText(text);
    doc.print(&printer); // the printer makes the copies chosen in the dialog
}

void frmNote::closeEvent(QCloseEvent* event) {
    // The place is saved only when one can be captured. The event is always accepted, so a failed
    // save never stops the window from closing.
    if (const std::optional<WindowGeometry> place = CaptureWindowGeometry(*this)) {
        try {
            WriteWindowGeometry(state_.IniPath, NoteBetPositionKeys, *place);
        } catch (const std::exception&) {
            // The place is not worth a message on closing.
        }
    }
    event->accept();
}

} // namespace pw

// The main window's commands: downloads, lists, race card, predictions,
// pages and the clearing of the store.

#include "controls/ui/GridView.h"
#include "controls/ui/ListViewWidget.h"
#include "controls/ui/StatusBarWidget.h"
#include "export/ExportSetting.h"
#include "jvlink/DownloadReport.h"
#include "jvlink/JvINFO.h"
#include "jvlink/JvKAISAI.h"
#include "jvlink/JvODDS.h"
#include "prediction/MainWindowLayout.h"
#include "prediction/kzHTML.h"
#include "prediction/kzRACE.h"
#include "prediction/kzTEXT.h"
#include "prediction/kzYosou.h"
#include "shell/Folders.h"
#include "shell/ProgramFiles.h"
#include "shell/StatusLines.h"
#include "shell/StoreCleanup.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/PrintGrid.h"
#include "shell/ui/WindowFetch.h"
#include "text/FileIO.h"
#include "text/Sjis.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>

#include <filesystem>

namespace pw {
namespace {

// "yyyy/mm/dd" without its slashes.
std::string DateDigitsOf(const std::string& text) {
    // Keeps only the ASCII digits and drops every other character; for example, "ab1/2c3" gives
    // "123".
    std::string out;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            out += c;
        }
    }
    return out;
}

// The captions of the summary buttons "予想テキスト出力" .. "穴党テキスト出力".
const std::array<std::string, 3> SummaryCommands = {"予想テキスト出力", "本紙テキスト出力",
                                                    "穴党テキスト出力"};

// The current local year, which StepYear uses as its reference year.
int CurrentYear() {
    using namespace std::chrono;
    return static_cast<int>(year_month_day{floor<days>(LocalNow())}.year());
}

} // namespace

// Runs one command at a time. A call made while busy_ is set returns without running body,
// including a nested call from inside a body. An exception derived from std::exception is shown as
// an error, and the steps after it still run.
void MainWindow::Locked(const std::function<void()>& body) {
    if (busy_) {
        return;
    }
    busy_ = true;
    // The line of the last command stays until the next one starts.
    ShowLine({});
    // LockUi(false) before the body and LockUi(true) after it bracket the command.
    LockUi(false);
    try {
        body();
    } catch (const std::exception& e) {
        messages().Show(e.what(), MessageIcon::Error);
    }
    // The flag is cleared before the export, so the next command exports only if it downloads
    // again.
    if (downloaded_) {
        downloaded_ = false;
        ExportAfterDownload(state_, progress(), messages());
    }
    LockUi(true);
    busy_ = false;
}

void MainWindow::ShowLine(const std::string& line) {
    lists_.status.SetLine(line);
    status_->Refresh();
}

// withRcov also creates the RCOV subfolder. The odds and results commands pass false.
void MainWindow::MakeStoreFolders(bool withRcov) {
    MakeFolderTree(state_.DenDir);
    if (withRcov) {
        MakeFolderTree(state_.DenDir + "RCOV/");
    }
}

void MainWindow::MeetingDownload(const char* spec, DownloadReport& report) {
    // The download shows its file errors itself; the report does not repeat them.
    ErrorCountingMessages counted(messages());
    // The flag is set before the download starts, so even a failed or throwing download leads to
    // the export in Locked.
    downloaded_ = true;
    JvKAISAI kaisai(jv_, progress(), counted, state_.DenDir);
    report.Add(kaisai.JvOpen(spec));
    report.NoteShownErrors(counted.Errors());
}

DownloadResult MainWindow::Realtime(const std::string& spec, const std::string& key) {
    JvODDS odds(jv_, progress(), state_.DenDir, state_.AppSettings.OdzSave);
    downloaded_ = true;
    return odds.JvOpen(spec, key);
}

// Progress is shown before each request and once after the loop. For example, three requests show
// 0/3, 1/3, 2/3 and then 3/3, while an empty list shows only 0/3 is never reached and just 0/0
// appears.
void MainWindow::RunRequests(const std::vector<RealtimeRequest>& requests, DownloadReport& report) {
    int done = 0;
    for (const RealtimeRequest& r : requests) {
        status_->ShowProgress(done++, static_cast<int>(requests.size()));
        report.Add(Realtime(r.spec, r.key));
    }
    status_->ShowProgress(done, static_cast<int>(requests.size()));
}

// Rebuilds the meeting and race lists as of the local time, keeps the returned date in
// meetingDate_, and redraws both views and the status bar.
void MainWindow::ListMeetingsNow() {
    meetingDate_ = ListMeetings(lists_, state_.DenDir, LocalNow(), progress());
    listView1_->Refresh();
    listView2_->Refresh();
    status_->Refresh();
}

void MainWindow::FetchRaceListNow(DownloadReport& report) {
    JvINFO info(jv_, progress(), state_.Home);
    report.Add(info.JvOpen());
}

void MainWindow::ReloadMeetings() {
    Locked([this] {
        MakeStoreFolders(true);
        ListMeetingsNow();
    });
}

void MainWindow::FetchRaceList() {
    Locked([this] {
        MakeStoreFolders(true);
        DownloadReport report;
        FetchRaceListNow(report);
        report.Show(progress(), messages());
        ShowLine(report.SummaryLine("開催情報", false));
    });
}

void MainWindow::FetchResults() {
    Locked([this] {
        MakeStoreFolders(true);
        DownloadReport report;
        MeetingDownload("RACE", report);
        progress().SetText(4, "");
        progress().SetText(5, "");
        report.Show(progress(), messages());
        ShowLine(report.SummaryLine("確定情報", true));
    });
}

// Order matters here. Old data for the new week is cleared first, then results, RCVN and the race
// list are downloaded. The lists are rebuilt last so they reflect the new files.
void MainWindow::ThisWeekRaceInfo(std::chrono::weekday today) {
    Locked([this, today] {
        MakeStoreFolders(true);
        ClearForNewWeek(state_.DenDir, today, progress());
        DownloadReport report;
        MeetingDownload("RACE", report);
        progress().SetText(4, "");
        progress().SetText(5, "");
        MeetingDownload("RCVN", report);
        FetchRaceListNow(report);
        ListMeetingsNow();
        // "ダウンロード終了" stays only when every download succeeded.
        report.Show(progress(), messages());
        ShowLine(report.SummaryLine("今週レース情報", true));
    });
}

void MainWindow::AllOddsAndResults() {
    Locked([this] {
        MakeStoreFolders(false);
        progress().SetText(4, "ダウンロード");
        progress().SetText(5, "");
        DownloadReport report;
        RunRequests(AllOddsRequests(lists_.races), report);
        progress().SetText(4, "");
        progress().SetText(5, "");
        report.Show(progress(), messages());
        ShowLine(report.SummaryLine("全オッズ成績", false));
    });
}

void MainWindow::ResultsAndPayouts() {
    Locked([this] {
        MakeStoreFolders(false);
        progress().SetText(4, "ダウンロード");
        progress().SetText(5, "");
        DownloadReport report;
        RunRequests(ResultRequests(lists_.races, LocalNow()), report);
        progress().SetText(4, "");
        progress().SetText(5, "");
        report.Show(progress(), messages());
        ShowLine(report.SummaryLine("成績払戻", false));
    });
}

void MainWindow::OddsAndMining() {
    Locked([this] {
        MakeStoreFolders(false);
        progress().SetText(4, "ダウンロード");
        progress().SetText(5, "");
        DownloadReport report;
        RunRequests(OddsMiningRequests(lists_.races, LocalNow()), report);
        report.Show(progress(), messages());
        ShowLine(report.SummaryLine("オッズ＋マイニング", false));
    });
}

// Returns false only when printing is cancelled. The grid is scrolled to its start before the
// picture is taken. When hooks_.print is set, it replaces the print dialog.
bool MainWindow::PrintNewspaper() {
    grid3_->ScrollToStart();
    QImage picture = grid3_->Picture();
    if (hooks_.print) {
        return hooks_.print(picture, label1_->text());
    }
    return PrintGridAsked(picture, label1_->text(), this, messages()) != PrintOutcome::Cancelled;
}

// Prints the checked races in list order and does nothing without a newspaper extension. Each
// printed race is unchecked and its row redrawn at once.
void MainWindow::PrintCheckedRaces() {
    Locked([this] {
        if (!extensions_.newspaper) {
            return;
        }
        for (size_t row = 0; row < lists_.races.Count(); ++row) {
            if (!lists_.races.Checked(row)) {
                continue;
            }
            std::string title;
            // The layout is reset before each race, so the previous race's layout does not carry
            // over.
            LayoutNewspaperGrid(newspaperGrid());
            if (auto shown = extensions_.newspaper(lists_.races.Text(row, RaceColumn::RaceKey),
                                                   chkNews38_->isChecked(), newspaperGrid(), title)) {
                shown_ = *shown;
            }
            grid3_->Refresh();
            SetNewspaperTitle(QString::fromStdString(title));
            // Cancel in the print dialog ends the batch: this race and the
            // ones after it keep their check boxes.
            if (!PrintNewspaper()) {
                break;
            }
            lists_.races.SetChecked(row, false);
            listView2_->RefreshRows();
            progress().Pump();
        }
    });
}

void MainWindow::Predict(int mode) {
    Locked([this, mode] {
        kzHTML html(state_.DenDir, predictionGrid(), lists_.races, progress());
        html.Yosou(mode);
        grid4_->Refresh();
        listView2_->RefreshRows();
        // The grid's tab, "総賞金ベース予想".
        tabs_->setCurrentIndex(3);
    });
}

// The checked rows are collected first, so the progress total is known before any page is written.
// The folder is cut from the last page written; for example, "a/b/c.htm" gives "a/b/". A path
// without '/' gives rfind npos + 1 = 0, which yields an empty folder.
void MainWindow::WriteRacePages() {
    Locked([this] {
        MakeFolderTree(state_.HtmDir);
        progress().SetText(4, "");
        progress().SetText(5, "");
        kzYosou yosou(state_);
        std::vector<size_t> checked;
        for (size_t row = 0; row < lists_.races.Count(); ++row) {
            if (lists_.races.Checked(row)) {
                checked.push_back(row);
            }
        }
        int done = 0;
        int written = 0;
        std::string folder; // of the last page written
        for (size_t row : checked) {
            status_->ShowProgress(done++, static_cast<int>(checked.size()));
            if (auto page = yosou.RACE_VIEW(progress(), lists_.races.Text(row, RaceColumn::RaceKey))) {
                ++written;
                folder = page->substr(0, page->rfind('/') + 1);
            }
            progress().Pump();
        }
        progress().SetText(4, "");
        progress().SetText(5, "");
        RefreshYearNow();
        tabs_->setCurrentIndex(4);
        ShowLine(written > 0 ? PagesWrittenLine("レース別 HTML 予想", written, folder)
                             : std::string("レース別 HTML 予想: 該当データなし"));
    });
}

// Rows outside the race list are ignored. With the newspaper check on and an extension set, the
// newspaper grid is filled and the method returns. Otherwise the race card and pair grids are
// filled and shown_ takes the race's values.
void MainWindow::ShowRace(int row) {
    if (row < 0 || static_cast<size_t>(row) >= lists_.races.Count()) {
        return;
    }
    Locked([this, row] {
        std::string key = lists_.races.Text(static_cast<size_t>(row), RaceColumn::RaceKey);
        if (chkNews_->isChecked() && extensions_.newspaper) {
            std::string title;
            LayoutNewspaperGrid(newspaperGrid());
            if (auto shown = extensions_.newspaper(key, chkNews38_->isChecked(), newspaperGrid(), title)) {
                shown_ = *shown;
            }
            grid3_->Refresh();
            SetNewspaperTitle(QString::fromStdString(title));
            return;
        }
        WindowFetch fetch(*this);
        kzRACE race(state_.DenDir, raceCardGrid(), pairGrid(), progress(), &fetch);
        race.RACE_VIEW(key);
        shown_ = {race.Baba(), race.Race(), race.Yobi()};
        grid1_->Refresh();
        grid2_->Refresh();
    });
}

// Not wrapped in Locked. It strips the meeting text to digits, relists that day's races, and
// redraws the race list and status bar.
void MainWindow::ListDay(int row) {
    if (row < 0 || static_cast<size_t>(row) >= lists_.meetings.Count()) {
        return;
    }
    std::string date = DateDigitsOf(lists_.meetings.Text(static_cast<size_t>(row)));
    ListRacesOfDay(lists_, state_.DenDir, date, LocalNow(), progress());
    listView2_->Refresh();
    status_->Refresh();
}

void MainWindow::ClickPairGrid(int row, int col) {
    // Redraws only when the grid-level ClickPairGrid reports a change.
    if (pw::ClickPairGrid(pairGrid(), row, col)) {
        grid2_->Refresh();
    }
}

void MainWindow::DeleteData() {
    // busy_ is checked before asking, so no question appears while another command runs.
    if (busy_ || !messages().Ask("ファイルを削除しますか")) {
        return;
    }
    Locked([this] { DeleteStoreData(state_.DenDir, progress()); });
}

void MainWindow::WriteSummary(int kind) {
    Locked([this, kind] {
        kzTEXT text(state_, predictionGrid(), lists_.races, progress(), DesktopShell());
        const std::string path = text.Prize_HTML(kind, textHtml_ == 0 ? "txt" : "htm");
        grid4_->Refresh();
        listView2_->RefreshRows();
        // kind is clamped to the range 1 to 3 before indexing; for example, 0 gives index 0 and 5
        // gives index 2.
        const std::string command = SummaryCommands[static_cast<size_t>(std::clamp(kind, 1, 3) - 1)];
        ShowLine(path.empty() ? command + ": 該当データなし" : WrittenLine(command, path));
    });
}

void MainWindow::RefreshYear() {
    Locked([this] { RefreshYearNow(); });
}

// Not locked, because WriteSummary and StepYear call it from inside their own work. YEAR_FILE
// refills both lists from the year text.
void MainWindow::RefreshYearNow() {
    kzTEXT text(state_, predictionGrid(), lists_.races, progress());
    text.YEAR_FILE(yearBox_->text().toStdString(), pageDates_, pageFiles_);
    // The date the list selects shows its pages, as a click on it does.
    if (const auto selected = pageDates_.Selected(); selected && *selected < pageDates_.Count()) {
        text.DATE_FILE(pageDates_.Text(*selected), pageFiles_);
    }
    listView3_->Refresh();
    listView4_->Refresh();
}

void MainWindow::StepYear(int step) {
    yearBox_->setText(
        QString::fromStdString(pw::StepYear(yearBox_->text().toStdString(), step, CurrentYear())));
    RefreshYearNow();
}

void MainWindow::ListPagesOfDate(int row) {
    if (row < 0 || static_cast<size_t>(row) >= pageDates_.Count()) {
        return;
    }
    kzTEXT text(state_, predictionGrid(), lists_.races, progress());
    text.DATE_FILE(pageDates_.Text(static_cast<size_t>(row)), pageFiles_);
    listView4_->Refresh();
}

// Column 1 holds the folder and column 0 the file name; WithSlash joins them into one path.
void MainWindow::ShowPage(int row) {
    if (row < 0 || static_cast<size_t>(row) >= pageFiles_.Count()) {
        return;
    }
    auto r = static_cast<size_t>(row);
    ShowPageFile(QString::fromStdString(WithSlash(pageFiles_.Text(r, 1)) + pageFiles_.Text(r, 0)));
}

// If the file cannot be read, the view is left unchanged. The base URL and search path point at
// the page's folder so relative links and images resolve there. The bytes are decoded from Shift
// JIS.
void MainWindow::ShowPageFile(const QString& path) {
    auto bytes = ReadFileBytes(path.toStdString());
    if (!bytes) {
        return;
    }
    QString folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    pageView_->document()->setBaseUrl(QUrl::fromLocalFile(folder));
    pageView_->setSearchPaths({folder});
    pageView_->setHtml(QString::fromStdString(FromSjis(*bytes)));
}

void MainWindow::ShowStartPage() {
    std::string page = ProgramFile(state_.Home, StartPageName);
    if (!page.empty()) {
        ShowPageFile(QString::fromStdString(page));
    }
}

void MainWindow::OpenSelectedPage() {
    auto selected = pageFiles_.Selected();
    if (!selected || *selected >= pageFiles_.Count()) {
        return;
    }
    const std::string& name = pageFiles_.Text(*selected, 0);
    // Any name containing ".htm" passes, so ".html" files open too.
    if (name.find(".htm") != std::string::npos) {
        OpenPath(WithSlash(pageFiles_.Text(*selected, 1)) + name);
    }
}

// Each column has its own flag, which flips after every sort. The first click uses the flag's
// starting value.
void MainWindow::SortPageFiles(int column) {
    if (column < 0 || column >= static_cast<int>(fileSortDescending_.size())) {
        return;
    }
    bool& descending = fileSortDescending_[static_cast<size_t>(column)];
    listView4_->Sort(column, descending ? SortOrder::Descending : SortOrder::Ascending);
    descending = !descending;
}

} // namespace pw

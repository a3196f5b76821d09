/*
 * Connects the main window's betting commands to the bet list and to the note-bet and payout
 * windows. The constructor stores callbacks in the window's extensions. Each callback calls a
 * member that works on bets_ and then refreshes the status bar totals and the views. Messages go
 * through the hook when one is given, otherwise through a message box created on first use. Each
 * of the note and payout windows is created when none is held, is set to delete itself on close,
 * and is shown and raised on every call.
 */
#include "betting/ui/BetTab.h"

#include "betting/BetFiles.h"
#include "betting/BetList.h"
#include "betting/ui/frmNote.h"
#include "betting/ui/frmPay.h"
#include "controls/ui/StatusBarWidget.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MessageBoxes.h"

#include <QDate>
#include <QFileDialog>

namespace pw {
namespace {

QDate FromYmd(const std::string& ymd) {
    return QDate::fromString(QString::fromStdString(ymd), QStringLiteral("yyyyMMdd"));
}

} // namespace

BetTab::BetTab(MainWindow& window, BetList& bets, Hooks hooks)
    : QObject(&window), window_(window), bets_(bets), hooks_(std::move(hooks)) {
    MainWindowExtensions& x = window_.extensions();
    // The lambdas capture this. BetTab is a child of the window, so it is destroyed together with
    // the window that holds the callbacks.
    x.addBets = [this](int kind, const ShownRace& race) { AddBets(kind, race); };
    x.saveBets = [this] { SaveBets(); };
    x.readBets = [this](bool add) { ReadBets(add); };
    x.noteBet = [this] { OpenNoteBet(); };
    x.payoutList = [this] { OpenPayoutList(); };
}

BetTab::~BetTab() = default;

Messages& BetTab::messages() {
    // A messages hook takes precedence. Otherwise one MessageBoxes, parented to the window, is
    // made on first use and reused.
    if (hooks_.messages) {
        return *hooks_.messages;
    }
    if (!ownMessages_) {
        ownMessages_ = std::make_unique<MessageBoxes>(&window_);
    }
    return *ownMessages_;
}

std::optional<std::string> BetTab::ListedDate() const {
    return pw::ListedDate(window_.lists().meetings);
}

void BetTab::ShowTotals() {
    ui::StatusBarWidget* status = window_.statusBarWidget();
    ShowBetTotals(bets_.Rows(), status->bar());
    window_.RefreshViews();
}

void BetTab::AddBets(int kind, const ShownRace& race) {
    bets_.AddSuggestions(messages(), kind, window_.pairGrid(), race.baba, race.race, race.yobi);
    ShowTotals();
}

void BetTab::SaveBets() {
    // With an empty bet list, nothing is saved and no message is shown.
    if (bets_.Rows().Empty()) {
        return;
    }
    std::optional<std::string> date = ListedDate();
    // The save file is named from the listed meeting date. Without a date, the user is asked to
    // fetch the meeting information first.
    if (!date) {
        messages().Show("開催情報を取得してください", MessageIcon::Information);
        return;
    }
    try {
        std::string path = bets_.Save(window_.state().BetDir, *date);
        // Panel 4 of the status bar shows the path the list was saved to.
        window_.statusBarWidget()->bar().SetText(4, path);
        window_.statusBarWidget()->Refresh();
    } catch (const std::exception& e) {
        messages().Show(e.what(), MessageIcon::Error);
    }
}

void BetTab::ReadBets(bool add) {
    const QDate today = QDate::currentDate();
    std::optional<std::string> listed = ListedDate();
    // The filters are built from the listed meeting day as yyMMdd (today when none is listed) and
    // from today's yyMM.
    const QDate day = listed ? FromYmd(*listed) : today;
    std::vector<QString> filters;
    for (const FileFilter& f : BetOpenFilters(day.toString(QStringLiteral("yyMMdd")).toStdString(),
                                              today.toString(QStringLiteral("yyMM")).toStdString())) {
        filters.push_back(QString::fromStdString(f.label));
    }
    const QStringList list(filters.begin(), filters.end());
    const QString dir = QString::fromStdString(window_.state().BetDir);
    // The openFile hook replaces the file dialog. The dialog needs its filters as one string
    // joined by ";;".
    const QString path = hooks_.openFile
                             ? hooks_.openFile(dir, list)
                             : QFileDialog::getOpenFileName(&window_, QStringLiteral("ファイルを開く"), dir,
                                                            list.join(QStringLiteral(";;")));
    std::vector<RefusedBetLine> refused;
    // Lines the reader refuses are collected here and reported in one warning, after the totals
    // are shown.
    bets_.Read(window_.statusBarWidget()->bar(), path.toStdString(), add, refused);
    ShowTotals();
    if (!refused.empty()) {
        messages().Show(RefusedLinesMessage(path.toStdString(), refused), MessageIcon::Warning);
    }
    window_.activateWindow();
}

frmNote* BetTab::OpenNoteBet() {
    if (!note_) {
        std::optional<std::string> listed = ListedDate();
        std::optional<QDate> meeting;
        if (listed) {
            // The meeting date is passed only when a meeting is listed; otherwise frmNote gets no
            // date.
            meeting = FromYmd(*listed);
        }
        note_ = new frmNote(window_.state(), messages(), meeting, {}, &window_);
        note_->setAttribute(Qt::WA_DeleteOnClose);
    }
    note_->show();
    note_->raise();
    note_->activateWindow();
    return note_;
}

frmPay* BetTab::OpenPayoutList() {
    if (!pay_) {
        pay_ = new frmPay(window_.state(), messages(), {}, &window_);
        pay_->setAttribute(Qt::WA_DeleteOnClose);
    }
    pay_->show();
    pay_->raise();
    pay_->activateWindow();
    return pay_;
}

BetTab* InstallBetting(MainWindow& window, BetList& bets) {
    return new BetTab(window, bets);
}

} // namespace pw

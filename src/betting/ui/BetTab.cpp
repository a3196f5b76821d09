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

#include <algorithm>

namespace pw {
namespace {

QDate FromYmd(const std::string& ymd) {
    return QDate::fromString(QString::fromStdString(ymd), QStringLiteral("yyyyMMdd"));
}

} // namespace

BetTab::BetTab(MainWindow& window, Hooks hooks)
    : QObject(&window), window_(window), hooks_(std::move(hooks)) {
    MainWindowExtensions& x = window_.extensions();
    x.addBets = [this](int kind, const ShownRace& race) { AddBets(kind, race); };
    x.saveBets = [this] { SaveBets(); };
    x.readBets = [this](bool add) { ReadBets(add); };
    x.noteBet = [this] { OpenNoteBet(); };
    x.payoutList = [this] { OpenPayoutList(); };
}

BetTab::~BetTab() = default;

Messages& BetTab::messages() {
    if (hooks_.messages) {
        return *hooks_.messages;
    }
    if (!ownMessages_) {
        ownMessages_ = std::make_unique<MessageBoxes>(&window_);
    }
    return *ownMessages_;
}

std::optional<std::string> BetTab::ListedDate() const {
    const ListView& meetings = window_.lists().meetings;
    std::optional<std::string> first;
    for (size_t i = 0; i < meetings.Count(); ++i) {
        std::string day = meetings.Text(i, 0);
        day.erase(std::remove(day.begin(), day.end(), '/'), day.end());
        if (day.size() == 8 && (!first || day < *first)) {
            first = day;
        }
    }
    return first;
}

void BetTab::ShowTotals() {
    ui::StatusBarWidget* status = window_.statusBarWidget();
    ShowBetTotals(window_.betList(), status->bar());
    window_.RefreshViews();
}

void BetTab::AddBets(int kind, const ShownRace& race) {
    BetKaime kaime(window_.betList(), messages(), window_.state().AppSettings.Money);
    kaime.BET_Tuika(kind, window_.pairGrid(), race.baba, race.race, race.yobi);
    ShowTotals();
}

void BetTab::SaveBets() {
    if (window_.betList().Empty()) {
        return;
    }
    std::optional<std::string> date = ListedDate();
    if (!date) {
        messages().Show("開催情報を取得してください", MessageIcon::Information);
        return;
    }
    try {
        std::string path = SaveBetList(window_.betList(), window_.state().BetDir, *date);
        window_.statusBarWidget()->bar().SetText(4, path);
        window_.statusBarWidget()->Refresh();
    } catch (const std::exception& e) {
        messages().Show(e.what(), MessageIcon::Error);
    }
}

void BetTab::ReadBets(bool add) {
    const QDate today = QDate::currentDate();
    std::optional<std::string> listed = ListedDate();
    const QDate day = listed ? FromYmd(*listed) : today;
    std::vector<QString> filters;
    for (const FileFilter& f : BetOpenFilters(day.toString(QStringLiteral("yyMMdd")).toStdString(),
                                              today.toString(QStringLiteral("yyMM")).toStdString())) {
        filters.push_back(QString::fromStdString(f.label));
    }
    const QStringList list(filters.begin(), filters.end());
    const QString dir = QString::fromStdString(window_.state().BetDir);
    const QString path = hooks_.openFile
                             ? hooks_.openFile(dir, list)
                             : QFileDialog::getOpenFileName(&window_, QStringLiteral("ファイルを開く"), dir,
                                                            list.join(QStringLiteral(";;")));
    std::vector<RefusedBetLine> refused;
    ReadBetFile(window_.betList(), window_.statusBarWidget()->bar(), path.toStdString(), add, refused);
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

BetTab* InstallBetting(MainWindow& window) {
    return new BetTab(window);
}

} // namespace pw

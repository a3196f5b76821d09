#pragma once
// The betting part of the main window: the bet tab's "保存", "追加" and
// "開く", the six add buttons of the race card, and the tool bar buttons
// "ノートべっと" and "払戻一覧", which open the note-bet window and the
// payout list (one of each, modeless).

#include "text/Messages.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace pw {

class BetList;
class MainWindow;
struct ShownRace;
class frmNote;
class frmPay;

// What the bet tab asks of its surroundings; tests replace these.
struct BetTabHooks {
    // The open-file dialog: a path, or "" when cancelled.
    std::function<QString(const QString& dir, const QStringList& filters)> openFile;
    // Messages; none: message boxes over the main window.
    Messages* messages = nullptr;
};

class BetTab : public QObject {
    Q_OBJECT
public:
    using Hooks = BetTabHooks;

    // Sets the main window's extensions to this object's commands over the
    // bet list the window shows.
    BetTab(MainWindow& window, BetList& bets, Hooks hooks = {});
    ~BetTab() override;

    void AddBets(int kind, const ShownRace& race);
    void SaveBets();
    void ReadBets(bool add);
    frmNote* OpenNoteBet();
    frmPay* OpenPayoutList();

private:
    Messages& messages();
    void ShowTotals();

    // The listed races' date (ListedDate of the main window's meeting list).
    std::optional<std::string> ListedDate() const;

    MainWindow& window_;
    BetList& bets_;
    Hooks hooks_;
    std::unique_ptr<Messages> ownMessages_;
    QPointer<frmNote> note_;
    QPointer<frmPay> pay_;
};

// Adds the betting commands over the bet list to the main window (the
// object lives as long as the window).
BetTab* InstallBetting(MainWindow& window, BetList& bets);

} // namespace pw

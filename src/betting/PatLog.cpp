/*
 * Fills the odds viewer's vote grid from a vote log. Pat_Log reads every record of the log through
 * pLog, keeps the used bet slots whose trimmed track and race number match the shown race, and
 * appends one row for each. CurrentOdds uses the slot's bet type number to pick the open odds
 * reader to ask for the bet's numbers.
 */
#include "betting/PatLog.h"

#include "betting/pLog.h"
#include "prediction/NumberFormat.h"
#include "records/vFuk.h"
#include "records/vTan.h"
#include "records/vTan3.h"
#include "records/vUma.h"
#include "records/vWak.h"
#include "records/vWide.h"
#include "text/Trim.h"

namespace pw {
namespace {

// Types 1 and 2 are also read through the wak reader. A null reader, or a type outside 1..8,
// leaves the odds cell empty.
std::string CurrentOdds(const VoteBet& b, const OpenOdds& o) {
    switch (b.SikiNo) {
    case 1:
        return o.wak ? o.wak->Tan(b.Uma1) : "";
    case 2:
        return o.wak ? o.wak->FukL(b.Uma1) : "";
    case 3:
        return o.wak ? o.wak->Odds(b.Uma1, b.Uma2) : "";
    case 4:
        return o.uma ? o.uma->Odds(b.Uma1, b.Uma2) : "";
    case 5:
        return o.tan ? o.tan->Odds(b.Uma1, b.Uma2) : "";
    case 6:
        return o.wide ? o.wide->WideL(b.Uma1, b.Uma2) : "";
    case 7:
        return o.fuk ? o.fuk->Odds(b.Uma1, b.Uma2, b.Uma3) : "";
    case 8:
        return o.tan3 ? o.tan3->Odds(b.Uma1, b.Uma2, b.Uma3) : "";
    default:
        return {};
    }
}

} // namespace

int Pat_Log(const std::string& path, Grid& betGrid, std::string_view baba, int raceNo, const OpenOdds& odds) {
    betGrid.SetRows(betGrid.FixedRows());
    if (betGrid.Cols() < 4) {
        betGrid.SetCols(4);
    }
    pLog log;
    log.LOG_Open(path);
    // Race numbers are compared as text, so raceNo 5 becomes "05" to match RaceNo as Slot formats
    // it. Track names are compared after trimming spaces on both sides.
    const std::string race = FormatNumber(raceNo, "00");
    const std::string_view track = TrimSpaces(baba);
    int added = 0;
    for (int j = 1; j <= log.Count(); ++j) {
        log.LOG_Read(j);
        for (int k = 1; k <= pLog::kSlots; ++k) {
            VoteBet b = log.Slot(k);
            if (!b.used || TrimSpaces(b.Baba) != track || b.RaceNo != race) {
                continue;
            }
            const int row = betGrid.Rows();
            betGrid.InsertRow(row);
            betGrid.SetText(row, 0, std::string(TrimSpaces(b.Siki)));
            betGrid.SetFontSize(row, 0, 9);
            betGrid.SetText(row, 1, std::string(TrimSpaces(b.UmaNo)));
            betGrid.SetText(row, 2, CurrentOdds(b, odds));
            betGrid.SetText(row, 3, std::string(TrimSpaces(b.BetMoney)));
            ++added;
        }
    }
    return added;
}

} // namespace pw

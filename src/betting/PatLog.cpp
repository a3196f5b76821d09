#include "betting/PatLog.h"

#include "betting/pLog.h"
#include "prediction/NumberFormat.h"
#include "records/vFuk.h"
#include "records/vTan.h"
#include "records/vTan3.h"
#include "records/vUma.h"
#include "records/vWak.h"
#include "records/vWide.h"

namespace pw {
namespace {

std::string Trimmed(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) {
        return {};
    }
    return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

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
    const std::string race = FormatNumber(raceNo, "00");
    const std::string track = Trimmed(baba);
    int added = 0;
    for (int j = 1; j <= log.Count(); ++j) {
        log.LOG_Read(j);
        for (int k = 1; k <= pLog::kSlots; ++k) {
            VoteBet b = log.Slot(k);
            if (!b.used || Trimmed(b.Baba) != track || b.RaceNo != race) {
                continue;
            }
            const int row = betGrid.Rows();
            betGrid.InsertRow(row);
            betGrid.SetText(row, 0, Trimmed(b.Siki));
            betGrid.SetFontSize(row, 0, 9);
            betGrid.SetText(row, 1, Trimmed(b.UmaNo));
            betGrid.SetText(row, 2, CurrentOdds(b, odds));
            betGrid.SetText(row, 3, Trimmed(b.BetMoney));
            ++added;
        }
    }
    return added;
}

} // namespace pw

/*
 * Builds the text report of vote logs. Tohyo_PL opens a log and reads each vote, or only the
 * chosen one, and VoteReport writes its lines. VoteReport looks up odds and payouts through a
 * RaceFiles cache keyed by race and adds each vote's purchase, payout and refund to a running
 * Sums, which ends the report as the cumulative totals. The other functions give the report LF
 * ends for display, name its file, list the votes for the vote picker, list a year's logs and find
 * a free note file name.
 */
#include "betting/NoteReport.h"

#include "prediction/NumberFormat.h"
#include "records/Pay.h"
#include "records/vFuk.h"
#include "records/vTan.h"
#include "records/vTan3.h"
#include "records/vUma.h"
#include "records/vWak.h"
#include "records/vWide.h"
#include "text/Digits.h"
#include "text/FixedText.h"
#include "text/TrackCode.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

namespace pw {
namespace {

const std::string kCrLf = "\r\n";

std::string Repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

// Right-aligned in 12 columns; 1200 becomes "1,200円".
std::string Yen(double value) {
    return FixRight(FormatNumber(value, "#,##0") + "円", 12);
}

// The payouts of a bet type: combination and payout of entry i, and how
// many entries are compared.
struct PayoutColumns {
    // Member-function pointers let one loop in VoteReport compare the entries of any bet type.
    std::string (PayRecord::*combination)(int) const;
    std::string (PayRecord::*payout)(int) const;
    int entries;
};

const PayoutColumns* PayoutsOf(int sikiNo) {
    static const PayoutColumns columns[] = {
        {&PayRecord::Tan, &PayRecord::TanPay, 3},   {&PayRecord::Fuk, &PayRecord::FukPay, 5},
        {&PayRecord::Wak, &PayRecord::WakPay, 3},   {&PayRecord::Uma, &PayRecord::UmaPay, 3},
        {&PayRecord::Tan2, &PayRecord::Tan2Pay, 6}, {&PayRecord::Wide, &PayRecord::WidePay, 7},
        {&PayRecord::Fuk3, &PayRecord::Fuk3Pay, 3}, {&PayRecord::Tan3, &PayRecord::Tan3Pay, 6},
    };
    // SikiNo 1 to 8 picks the table in order from 単勝 to 3連単; any other value gives nullptr, and
    // then no payout is looked up.
    return sikiNo >= 1 && sikiNo <= 8 ? &columns[sikiNo - 1] : nullptr;
}

// The store files of one race, each opened once while its bets are
// reported.
class RaceFiles {
public:
    explicit RaceFiles(std::string denDir) : denDir_(std::move(denDir)) {}

    // Makes the race of the key current; a key that is not 12 digits
    // names no files.
    void Use(const std::string& key) {
        // The same key keeps the readers already open, so consecutive bets of one race open each
        // file once.
        if (key == key_) {
            return;
        }
        key_ = key;
        // The key is valid only as 12 digits whose characters 8 and 9 are not "00".
        valid_ = IsDigits(key, 12) && key.substr(8, 2) != "00";
        // The readers are dropped so that the next access opens the new race's files.
        pay_.reset();
        wak_.reset();
        uma_.reset();
        tan_.reset();
        wide_.reset();
        fuk_.reset();
        tan3_.reset();
    }

    const PayRecord* Pay() {
        if (!valid_) {
            return nullptr;
        }
        if (!pay_) {
            // The payout file is opened lazily on first use; Pay returns null when File() reports
            // nothing opened.
            pay_ = std::make_unique<vPay>(denDir_);
            pay_->Jv_Open("HR" + key_);
        }
        return pay_->File() ? pay_.get() : nullptr;
    }

    // The odds text of a bet: "low" or "low-   high".
    std::string OddsText(const VoteBet& b) {
        if (!valid_) {
            return {};
        }
        std::string low, high;
        switch (b.SikiNo) {
        // Types 1 to 3 all read from the reader held in wak_, opened with "ZO".
        case 1:
            low = Odds(wak_, "ZO").Tan(b.Uma1);
            break;
        case 2:
            low = Odds(wak_, "ZO").FukL(b.Uma1);
            high = Odds(wak_, "ZO").FukH(b.Uma1);
            break;
        case 3:
            low = Odds(wak_, "ZO").Odds(b.Uma1, b.Uma2);
            break;
        case 4:
            low = Odds(uma_, "UO").Odds(b.Uma1, b.Uma2);
            break;
        case 5:
            low = Odds(tan_, "SO").Odds(b.Uma1, b.Uma2);
            break;
        case 6:
            low = Odds(wide_, "WO").WideL(b.Uma1, b.Uma2);
            high = Odds(wide_, "WO").WideH(b.Uma1, b.Uma2);
            break;
        case 7:
            low = Odds(fuk_, "YO").Odds(b.Uma1, b.Uma2, b.Uma3);
            break;
        case 8:
            low = Odds(tan3_, "QO").Odds(b.Uma1, b.Uma2, b.Uma3);
            break;
        default:
            break;
        }
        // The high value is appended only when it is not blank: "1.2" and "3.4" give "1.2-"
        // followed by "3.4" right-fixed to 7 columns.
        return TrimSpaces(high).empty() ? low : low + "-" + FixRight(high, 7);
    }

private:
    template <class T> T& Odds(std::unique_ptr<T>& reader, const char* kind) {
        if (!reader) {
            reader = std::make_unique<T>(denDir_);
            // Each kind is opened at most once per race key, on first use.
            reader->Jv_Open_AUTO(kind + key_);
        }
        return *reader;
    }

    std::string denDir_;
    std::string key_;
    bool valid_ = false;
    std::unique_ptr<vPay> pay_;
    std::unique_ptr<vWak> wak_;
    std::unique_ptr<vUma> uma_;
    std::unique_ptr<vTan> tan_;
    std::unique_ptr<vWide> wide_;
    std::unique_ptr<vFuk> fuk_;
    std::unique_ptr<vTan3> tan3_;
};

struct Sums {
    double purchase = 0, payout = 0, refund = 0;
};

// The lines of one vote and its totals.
std::string VoteReport(const pLog& log, const std::string& logDate, RaceFiles& files, Sums& sums) {
    const bool cut = log.CutShort();
    std::string text = kCrLf + Repeat("=", 58) + kCrLf + " " + log.DateTime() + " 受付番号 " + log.No4() +
                       " (" + log.No8() + ") PAT " + NumberText(Val(log.PatNumber()) + 1) + " " +
                       (cut ? std::string(kCutShortMark) : "") + kCrLf + Repeat("=", 58) + kCrLf;
    double payout = 0, refund = 0, held = 0;
    for (int k = 1; k <= pLog::kSlots; ++k) {
        const VoteBet b = log.Slot(k);
        if (!b.used) {
            continue;
        }
        const double stake = Val(TrimSpaces(b.BetMoney));
        held += stake;
        std::string odds, note;
        // Slots with race "00" get no odds or payout lookup, but their stake still counts toward
        // held.
        if (b.RaceNo != "00") {
            files.Use(logDate + JyoCode(TrimSpaces(b.Baba)) + b.RaceNo);
            odds = files.OddsText(b);
            // When the odds text reads "ﾄﾘｹｼ", the slot's Tanka times 100 counts as a refund; a
            // Tanka of 3 gives 300.
            if (TrimSpaces(odds.substr(0, odds.find('-'))) == "ﾄﾘｹｼ") {
                note = std::string(10, ' ') + " 返還あり";
                refund += static_cast<double>(b.Tanka) * 100;
            }
            const PayoutColumns* columns = PayoutsOf(b.SikiNo);
            const PayRecord* pay = files.Pay();
            if (columns && pay) {
                const std::string_view mine = TrimSpaces(b.UmaNo);
                for (int i = 1; i <= columns->entries; ++i) {
                    // Every payout entry whose combination matches the slot's trimmed UmaNo
                    // counts. With a payout of 450, a Tanka of 2 and a stake of 200, the payout is
                    // 900 and the profit 700. A match replaces any refund note.
                    if (TrimSpaces((pay->*columns->combination)(i)) != mine) {
                        continue;
                    }
                    const double p = std::trunc(Val((pay->*columns->payout)(i)));
                    note = " 払戻 " + FixRight(NumberText(p), 10) + " 利益 " +
                           FixRight(NumberText(p * static_cast<double>(b.Tanka) - stake), 12);
                    payout += p * static_cast<double>(b.Tanka);
                }
            }
        }
        text += FixRight(b.No, 4) + " " + b.Baba + " (" + b.Week + ") " + b.RaceNo + "R " +
                FixLeft(b.Siki, 7) + b.UmaNo + FixRight(odds, 16) + FixRight(b.BetMoney, 8) + note + kCrLf;
    }
    // A vote cut short counts what the log holds of it: its bets and their
    // stakes, not the totals of its header.
    const double purchase = cut ? held : Val(TrimSpaces(log.Money()));
    const double bets = cut ? log.HeldBets() : Val(log.SumBet());
    text += kCrLf + Repeat("-", 58) + kCrLf;
    text += " 受付ベット数" + std::string(34, ' ') + FixRight(NumberText(bets), 5) + "ベット" + kCrLf;
    text += " 購入" + std::string(41, ' ') + Yen(purchase) + kCrLf;
    text += " 払戻" + std::string(41, ' ') + Yen(payout) + kCrLf;
    text += " 返還" + std::string(41, ' ') + Yen(refund) + kCrLf;
    // Profit counts refunds as returned money: payout plus refund minus purchase.
    text += " 利益" + std::string(41, ' ') + Yen(payout + refund - purchase) + kCrLf;
    sums.purchase += purchase;
    sums.payout += payout;
    sums.refund += refund;
    return text;
}

} // namespace

std::string Tohyo_PL(const std::string& logDir, const std::string& logName, int index,
                     const std::string& denDir) {
    pLog log;
    log.LOG_Open(logDir + logName);
    if (!log.File()) {
        return {};
    }
    // The log date is the name before its last ".log", or the whole name when there is none.
    const std::string logDate = logName.substr(
        0, logName.rfind(".log") == std::string::npos ? logName.size() : logName.rfind(".log"));
    RaceFiles files(denDir);
    Sums sums;
    std::string text;
    for (int j = 1; j <= log.Count(); ++j) {
        // An index of 0 reports every vote; otherwise only vote index. One RaceFiles serves all
        // votes, so repeated races reuse open files.
        if (index != 0 && j != index) {
            continue;
        }
        log.LOG_Read(j);
        text += VoteReport(log, logDate, files, sums);
    }
    text += kCrLf + Repeat("･", 58) + kCrLf;
    text += " 累計購入額" + std::string(35, ' ') + Yen(sums.purchase) + kCrLf;
    text += " 累計払戻金" + std::string(35, ' ') + Yen(sums.payout) + kCrLf;
    text += " 累計返還額" + std::string(35, ' ') + Yen(sums.refund) + kCrLf;
    // The last line has no CR LF.
    text += " 収支計算高" + std::string(35, ' ') + Yen(sums.payout + sums.refund - sums.purchase);
    return text;
}

std::string WithLfLineEnds(std::string_view report) {
    std::string out;
    out.reserve(report.size());
    for (size_t at = 0; at < report.size();) {
        const size_t end = report.find("\r\n", at);
        if (end == std::string_view::npos) {
            out.append(report.substr(at));
            break;
        }
        // Only CR LF pairs become LF; a lone CR is kept.
        out.append(report.substr(at, end - at)).push_back('\n');
        at = end + 2;
    }
    return out;
}

std::string ReportFileName(const std::string& logName, int index) {
    std::string name = "LG" + logName.substr(0, 8);
    if (index > 0) {
        // A name beginning with eight characters D, given index 7, becomes "LG" + D + "007.txt";
        // an index of 0 or less adds no number.
        name += FormatNumber(index, "000");
    }
    return name + ".txt";
}

std::vector<std::string> VoteListEntries(const std::string& logPath) {
    // The first entry stands for the whole log, so entry j is vote j, as Tohyo_PL's index reads
    // them.
    std::vector<std::string> entries = {"全投票内容"};
    pLog log;
    log.LOG_Open(logPath);
    for (int j = 1; j <= log.Count(); ++j) {
        log.LOG_Read(j);
        entries.push_back(log.Month() + "/" + log.Day() + " " + log.Hour() + ":" + log.Minute() + "受付" +
                          (log.CutShort() ? " " + std::string(kCutShortMark) : ""));
    }
    return entries;
}

std::vector<std::string> LogFilesOfYear(const std::string& logDir, int year) {
    namespace fs = std::filesystem;
    const std::string prefix = std::to_string(year);
    std::vector<std::string> names;
    std::error_code ec;
    // Any error ends the listing quietly; a folder that cannot be read gives an empty list.
    for (fs::directory_iterator it(logDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(".log") && it->is_regular_file(ec)) {
            names.push_back(std::move(name));
        }
    }
    // Sorting through reverse iterators gives descending name order.
    std::sort(names.rbegin(), names.rend());
    return names;
}

std::string NewNoteFileName(const std::string& betDir, const std::string& date,
                            const std::string& extension) {
    if (!IsDigits(date, 8)) {
        return {};
    }
    std::error_code ec;
    for (int nn = 1; nn <= 99; ++nn) {
        // The path is betDir followed by the date's last six digits, a two-digit number from 01
        // and the extension, so betDir must end in a separator. When 01 to 99 are all taken, "" is
        // returned.
        std::string path = betDir + date.substr(2) + FormatNumber(nn, "00") + extension;
        if (!std::filesystem::exists(path, ec)) {
            return path;
        }
    }
    return {};
}

} // namespace pw

/*
 * Gathers the newspaper view of one race. CollectNewsEntries opens the race card, payout and odds
 * records, then reads each runner's entry record, up to eight earlier runs and its career records
 * into a HorseEntry. Each of those three steps is guarded on its own, so a damaged record empties
 * only its own part. Once all runners are read, the prize indexes are ranked across the race. Only
 * then are the past-run cells and the name, rider and trainer blocks composed, because the name
 * block shows the rank.
 */
#include "views/NewsEntries.h"

#include "prediction/NumberFormat.h"
#include "prediction/PrizeIndex.h"
#include "records/Pay.h"
#include "records/Sei.h"
#include "records/StorePaths.h"
#include "records/Syu.h"
#include "records/Uma.h"
#include "records/vWak.h"
#include "text/ByteText.h"
#include "text/Digits.h"
#include "text/FixedText.h"
#include "text/FullWidth.h"
#include "text/Trim.h"
#include "text/TwoDigits.h"
#include "text/Val.h"
#include "views/NewsText.h"

#include <algorithm>
#include <exception>

namespace pw {
namespace {

constexpr std::string_view CRLF = "\r\n";
constexpr std::string_view LF = "\n";

// A negative or zero count gives an empty text.
std::string Spaces(int n) {
    return std::string(static_cast<size_t>(std::max(0, n)), ' ');
}

// Per-field errors leave the field as it was; the view goes on.
template <class F> void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}

// Val reads the leading number, so a text without one formats as 0.
std::string FormatPrize(const std::string& value) {
    return FormatNumber(Val(value), "#,###");
}

} // namespace

// A distance under 400 m gives no class; e.g. 1600 gives "短", 2000 gives "中" and 2400 gives "長".
std::string DistanceClass(int metres) {
    if (metres < 400) {
        return {};
    }
    if (metres <= 1600) {
        return "短";
    }
    return metres <= 2200 ? "中" : "長";
}

void ReadEntryFields(const JvSei& sei, HorseEntry& entry) {
    // Set first, so a runner counts as having an entry even when a later getter throws inside
    // Guarded.
    entry.hasEntry = true;
    entry.waku = sei.Wak();
    // The bracket number chooses both the back colour and the font colour of the bracket cell.
    const int bracket = static_cast<int>(Val(entry.waku));
    entry.bracketColor = SeiRecord::WakColor(bracket);
    entry.bracketFontColor = SeiRecord::Wkcfont(bracket);
    entry.umaban = sei.Uma();
    entry.bamei = sei.Bamei();
    entry.minarai = sei.Minarai();
    entry.futanW = sei.FutanW();
    entry.kettoNo = sei.KettoNo();
    entry.blinker = sei.Blinker();
    entry.kisi = sei.Kisi();
    entry.chok = sei.Chok();
    entry.syozoku = sei.Syozoku();
    entry.tozai = sei.Tozai();
    const int age = static_cast<int>(Val(sei.Age()));
    // Leading zeros drop, e.g. "03" gives "3"; zero or a non-numeric age gives an empty text.
    entry.age = age > 0 ? std::to_string(age) : std::string();
    entry.sex = sei.Sex();
    entry.umaKigo = sei.UmaKigo();
    entry.keiro = sei.Keiro();
    entry.banusiCode = sei.BanusiCode();
    entry.banusi = sei.Banusi();
}

void ReadRunner(const JvDen& den, const JvSei& sei, int r, const vWak& odds, bool dataMining,
                HorseEntry& entry) {
    // Without a runner file, only the bracket from the race card, its colours and the horse number
    // r are set, and hasEntry stays false.
    if (!sei.File()) {
        const int bracket = den.Wakjun(r);
        entry.waku = std::to_string(bracket);
        entry.bracketColor = SeiRecord::WakColor(bracket);
        entry.bracketFontColor = SeiRecord::Wkcfont(bracket);
        entry.umaban = std::to_string(r);
        return;
    }
    ReadEntryFields(sei, entry);
    // The live odds come first; confirmed result data below replaces them.
    if (odds.File()) {
        entry.odds = odds.Tan(r);
        entry.ninki = odds.TanNinki(r);
    }
    if (!sei.DataFile()) {
        return;
    }
    // With confirmed result data, the record's own odds and popularity win, and a blank odds text
    // is replaced by that record's Ijo4 text.
    if (sei.DataKubunKakutei()) {
        entry.odds = sei.Odds();
        entry.ninki = sei.Ninki();
        if (IsBlank(entry.odds)) {
            entry.odds = sei.Ijo4();
        }
    }
    // Replaces any placing that CollectNewsEntries took from the payout record, but only when the
    // result data exists; otherwise the payout placing stays.
    entry.finish = sei.ChakuKakuteiRyaku();
    if (dataMining) {
        entry.dmRank = sei.DataMiningRank();
        entry.dmTime = sei.DataMiningTime();
    }
}

// Past runs are taken in the history file's order, at most eight. Records of another kind or
// another horse are skipped, as is any run not strictly before today's date. past[0] is the first
// run taken.
void CollectPastRuns(const std::string& denDir, const JvDen& today, HorseEntry& entry, Progress& progress) {
    entry.pastCount = 0;
    entry.past = {};
    // A malformed pedigree number or a missing history file leaves no runs and leaves jockeyMark
    // as it was.
    if (!IsDigits(entry.kettoNo, 10)) {
        return;
    }
    JvSei history;
    history.Jv_Open_LOF(denDir + "RCOV/SE" + entry.kettoNo + ".txt");
    if (!history.File()) {
        return;
    }
    const std::string todayDate = today.xDate();
    const std::string todayJockey(TrimSpacesFullWidth(entry.kisi));
    std::string newer = today.JvDate();
    int sameJockey = 0;
    for (int n = 1; n <= history.Count() && entry.pastCount < 8; ++n) {
        progress.Pump();
        history.Jv_Read(n);
        // The dates compare as text, and the strict comparison leaves out a run on today's date.
        if (!history.DataKubunSei() || history.KettoNo() != entry.kettoNo || !(todayDate > history.xDate())) {
            continue;
        }
        PastRun& run = entry.past[static_cast<size_t>(entry.pastCount++)];
        run.date = history.JvDate();
        // Each interval runs to the run taken just before it, and the first to today's date: runs
        // A then B give A to today and B to A.
        run.interval = IntervalText(run.date, newer);
        newer = run.date;
        run.track = FixRight(history.Baba(), 6);
        run.umaban = history.Uma();
        run.blinker = history.Blinker();
        run.kisi = history.Kisi();
        run.minarai = history.Minarai();
        run.futan = history.Futan();
        run.bataiZogen = history.BataiZogen();
        run.ninki = history.Ninki();
        run.odds = history.Odds();
        const int placing = static_cast<int>(Val(history.ChakuKakutei()));
        // E.g. "03" gives "3"; 0 or a non-numeric placing gives an empty text.
        run.chakuKakutei = placing == 0 ? std::string() : std::to_string(placing);
        run.chakuNyusen = history.ChakuNyusen();
        run.winnerName = history.ChakuWinName(1);
        run.time = history.Time();
        run.timeDiff = history.TimeDiff();
        run.haron3 = history.HaronTimeL3();
        run.corners = CornerText(history.Corner(1), history.Corner(2), history.Corner(3), history.Corner(4),
                                 history.Kyakusitu());
        run.ijoRyaku = history.IjoRyaku();
        const std::string key = history.DateBabaRace();
        // The race fields stay empty unless the key has 12 digits and the opened record carries
        // the same key.
        if (IsDigits(key, 12)) {
            JvDen race;
            race.Jv_Open(denDir + "RCOV/RA" + key + ".txt");
            if (race.File() && race.DateBabaRace() == key) {
                run.raceName = race.Ryakusyo4();
                run.jokenKigo = race.JokenKigo();
                run.juryo = race.Juryo2();
                run.trackDist = race.TrackRyaku() + race.Kyori();
                run.uchiSoto = FixLeft(race.TrackUchiSoto(), 4);
                run.tosu = race.Tosu();
                run.going = FixLeft(race.JotaiSiba() + race.JotaiDirt(), 4);
                run.pace = race.Pace();
            }
        }
        // Counts the collected runs ridden by today's jockey, comparing trimmed names; an empty
        // jockey name counts none.
        if (!todayJockey.empty() && TrimSpacesFullWidth(run.kisi) == todayJockey) {
            ++sameJockey;
        }
    }
    const std::string lastJockey =
        entry.pastCount > 0 ? std::string(TrimSpacesFullWidth(entry.past[0].kisi)) : std::string();
    // The mark stays blank when there are no past runs or when the last run's rider is today's
    // jockey. Otherwise it is "替" if today's jockey rode one of the collected runs, and "初" if
    // none did.
    if (lastJockey.empty() || lastJockey == todayJockey) {
        entry.jockeyMark = "  ";
    } else {
        entry.jockeyMark = sameJockey > 0 ? "替" : "初";
    }
}

void ReadCareer(const std::string& denDir, const JvDen& today, HorseEntry& entry) {
    JvSYU ck;
    JvUma um;
    // Both records are opened only for a 10-digit pedigree number; otherwise they are passed on
    // unopened.
    if (IsDigits(entry.kettoNo, 10)) {
        ck.Jv_Open(CareerFile(denDir, entry.kettoNo));
        um.Jv_Open(MasterFile(denDir, entry.kettoNo));
    }
    ReadCareer(today, ck, um, entry);
}

// The master record (UM), when it belongs to this horse, supplies the profile, lucky colour,
// pedigree and statistics. This horse's career record (CK) then overwrites styles, course, going
// and prizes; UM supplies those only when no CK file was read. The statistics come from CK only
// when no UM file was read.
void ReadCareer(const JvDen& today, const JvSYU& ck, const JvUma& um, HorseEntry& entry) {
    const std::string surface = today.TrackRyaku();
    const std::string direction = today.TrackRL();
    const std::string distance = today.Kyori();
    const std::string klass = DistanceClass(static_cast<int>(Val(distance)));
    const bool jump = IsJumpRace(surface);

    // The third line uses the key each record is called with: klass for UM and the distance text
    // for CK.
    auto statsOf = [&](const auto& record, const std::string& distanceKey) {
        return "全 " + record.Sei_Total() + std::string(CRLF) + surface + " " + record.Sei_Baba(surface) +
               std::string(CRLF) + (klass.empty() ? Spaces(14) : klass + " " + record.Sei_Kyori(distanceKey));
    };
    auto goingOf = [&](const auto& record) {
        return "稍 " + record.Sei_Baba_Yaya_OmoFuryo(surface, "稍") + std::string(CRLF) + "重 " +
               record.Sei_Baba_Yaya_OmoFuryo(surface, "重") + std::string(CRLF) + "不 " +
               record.Sei_Baba_Yaya_OmoFuryo(surface, "不");
    };
    auto stylesOf = [&](const auto& record) {
        entry.styleCounts = FixNum(record.Kyakusitu(1), 2) + "-" + FixNum(record.Kyakusitu(2), 2) + "-" +
                            FixNum(record.Kyakusitu(3), 2) + "-" + FixNum(record.Kyakusitu(4), 2);
        entry.kyakusituText = record.KyakusituText();
    };
    auto prizesOf = [&](const auto& record) {
        entry.mainPrize = FormatPrize(jump ? record.RuikeiHonsyoSyogai() : record.RuikeiHonsyoHeiti());
        entry.earnedPrize = FormatPrize(jump ? record.RuikeiSyutokuSyogai() : record.RuikeiSyutokuHeichi());
    };

    const bool umOwn = um.File() && um.KettoNo() == entry.kettoNo;
    if (umOwn) {
        entry.birthDay = um.BirthDay();
        entry.birthYear = um.BirthDateYear();
        entry.luckyNumber = std::to_string(um.LuckeyNumber());
        // The lucky colour compares today's lucky number with the horse's.
        entry.luckyColor = JvUma::LuckeyColor(today.LuckeyNumber(), entry.luckyNumber);
        entry.breeder = um.Breeder();
        entry.sanchi = um.Sanchi();
        for (int i = 1; i <= 14; ++i) {
            entry.pedigree[static_cast<size_t>(i)] = um.KettoBamei(i);
            entry.hansyokuNo[static_cast<size_t>(i)] = um.KettoHansyokuNo(i);
        }
        Guarded([&] { entry.statsText = statsOf(um, klass); });
        if (!ck.File()) {
            Guarded([&] {
                entry.goingText = goingOf(um);
                stylesOf(um);
                entry.courseText =
                    klass.empty() ? std::string() : um.Seiseki_Chaku(surface, direction, klass);
                prizesOf(um);
            });
        }
    }
    // A CK file of another horse (a damaged store) gives nothing of it.
    if (ck.File() && ck.KettoNo() == entry.kettoNo) {
        // Also sets aptitude from CK's record for this surface, course number and distance; UM
        // never sets it.
        Guarded([&] {
            if (!um.File()) {
                entry.statsText = statsOf(ck, distance);
            }
            entry.aptitude = ck.Seiseki_Chaku_Track(surface, today.BabaNo(), distance);
            stylesOf(ck);
            entry.courseText = ck.Seiseki_Chaku(surface, today.BabaNo(), direction, distance);
            entry.goingText = goingOf(ck);
            prizesOf(ck);
        });
    }
    // Reset first, so a runner without career prizes has index 0 and later gets no rank.
    entry.prizeIndex = 0;
    if (auto career = CareerPrizesFor(ck, um, entry.kettoNo)) {
        // The age text goes through Val, so an empty age reads as 0.
        entry.prizeIndex = PrizeIndex(ChoosePrizeBasis(*career, jump), Val(entry.age), PageIndexDecimals);
    }
}

// The rank is 1 plus the count of other positive indexes strictly larger, so ties share a rank:
// indexes 5, 3, 3, 0 give ranks 1, 2, 2, 0.
void RankPrizeIndexes(std::vector<HorseEntry>& entries) {
    for (HorseEntry& e : entries) {
        e.rank = 0;
        if (e.prizeIndex <= 0) {
            continue;
        }
        e.rank = 1 + static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const HorseEntry& o) {
                     return &o != &e && o.prizeIndex > 0 && o.prizeIndex > e.prizeIndex;
                 }));
    }
}

std::string PastRunCell(const PastRun& run) {
    // A blank track marks an unfilled slot and gives an empty cell.
    if (IsBlank(run.track)) {
        return {};
    }
    std::string tally;
    // The runner tally appears only with a non-zero runner count. Its marker is "人" when there is
    // a popularity, else "着" when there is a placing, else a full-width space.
    if (Val(run.tosu) != 0) {
        const std::string marker = !IsBlank(run.ninki) ? "人" : !IsBlank(run.chakuKakutei) ? "着" : "　";
        tally = FixNum(run.tosu, 2) + "ﾄ" + " " + FixNum(run.umaban, 2) + "ﾜ" + " " + FixRight(run.ninki, 2) +
                marker;
    }
    std::string note;
    // With no abnormality, the winner is cut to 16 bytes. An abnormality that differs from the
    // line placing gives the winner cut to 10 bytes, the line placing in wide digits, then the
    // abnormality. Otherwise the winner is cut to 12 bytes and followed by the abnormality.
    if (run.ijoRyaku.empty()) {
        note = MidByte(run.winnerName, 1, 16) + " ";
    } else if (run.ijoRyaku != run.chakuNyusen) {
        note = MidByte(run.winnerName, 1, 10) + " " + WideNumber(static_cast<int>(Val(run.chakuNyusen))) +
               run.ijoRyaku;
    } else {
        note = MidByte(run.winnerName, 1, 12) + " " + run.ijoRyaku;
    }
    std::string cell;
    // Six lines, joined by LF.
    cell += run.track + " " + ShortDate(run.date, "") + run.raceName;
    cell += std::string(LF) + run.jokenKigo + " " + run.going + " " + tally;
    cell += std::string(LF) + run.trackDist + " " + run.kisi + " " + run.minarai + " " + run.odds;
    cell += std::string(LF) + run.time + " " + run.futan + run.juryo + " " + run.bataiZogen;
    cell += std::string(LF) + "  " + run.haron3 + " " + run.corners + " " + run.uchiSoto + run.blinker;
    cell += std::string(LF) + run.pace + run.timeDiff + " " + note;
    return cell;
}

std::string CompactLine(int i, const PastRun& run) {
    // An unfilled slot still gives a line end, so the compact lines keep their count.
    if (IsBlank(run.track)) {
        return std::string(CRLF);
    }
    std::string cond = run.jokenKigo;
    // Conditions containing "牝" are fixed to 6 bytes.
    if (cond.find("牝") != std::string::npos) {
        cond = FixLeft(cond, 6);
    }
    // The last field shows the official placing, or the abnormality text when there is none,
    // right-aligned in 2.
    const std::string fin =
        run.chakuKakutei.empty() ? FixRight(run.ijoRyaku, 2) : FixRight(run.chakuKakutei, 2);
    // Starts with the run number i, then the first 2 characters of the track and the first 3 of
    // the distance text.
    return std::to_string(i) + LeftChars(FixLeft(run.track, 6), 2) + LeftChars(run.trackDist, 3) + " " +
           cond + " " + FixNum(run.tosu, 2) + "-" + FixRight(run.ninki, 2) + "-" + fin + std::string(CRLF);
}

void ComposePastCells(HorseEntry& entry, int pastMode) {
    // Mode 1 shows 8 runs: runs 1 and 2 as full cells in past[0] and past[1], and runs 3 to 8 as
    // six compact lines appended to past[2]. Any other mode gives three full cells.
    const int runs = pastMode == 1 ? 8 : 3;
    for (PastRun& run : entry.past) {
        // All cells are cleared first, so the appends to past[2] start from an empty text.
        run.cell.clear();
    }
    for (int i = 1; i <= runs; ++i) {
        const PastRun& run = entry.past[static_cast<size_t>(i - 1)];
        if (pastMode == 1 && i > 2) {
            entry.past[2].cell += CompactLine(i, run);
        } else {
            entry.past[static_cast<size_t>(i - 1)].cell = PastRunCell(run);
        }
    }
}

namespace {

// The first line of the name block: the sire line, or the horse marks and
// a shorter sire line.
std::string SireLine(const HorseEntry& e) {
    const std::string sire = IsBlank(e.pedigree[7]) ? e.pedigree[3] : e.pedigree[7];
    const bool withOdds = !IsBlank(e.odds);
    // When odds are shown, the sire text is narrowed and gets 10 fewer bytes.
    const std::string s = FixLeft(withOdds ? ToNarrow(sire) : sire, 30);
    const int marks = CharCount(e.umaKigo);
    const int wide = withOdds ? 0 : 10; // bytes more without odds
    // The mark count picks the width. Without odds, 3 marks leave 18 bytes of sire and 9 marks
    // leave 10 bytes; with odds, 9 marks leave none.
    switch (marks) {
    case 3:
        return "   " + e.umaKigo + " " + MidByte(s, 1, 8 + wide);
    case 6:
        return "   " + e.umaKigo + " " + MidByte(s, 1, 4 + wide);
    case 9:
        return "   " + e.umaKigo + " " + (withOdds ? std::string() : MidByte(s, 1, 10));
    default:
        return Spaces(6) + MidByte(s, 1, 10 + wide);
    }
}

} // namespace

void ComposeBlocks(HorseEntry& e, const std::string& raceLucky) {
    // Needs the rank, odds and career fields already set. The rank mark appears only with a
    // non-zero prize index, and the name is then fixed to 24 bytes instead of 26.
    const std::string oddsText =
        IsBlank(e.odds) ? std::string() : e.odds + " (" + WideNumber(static_cast<int>(Val(e.ninki))) + ")";
    const std::string nameLine =
        e.prizeIndex == 0 ? FixLeft(e.bamei, 26) : FixLeft(e.bamei, 24) + " " + RankMark(e.rank);
    // Six LF lines: the sire line with odds, ancestor 1, the name, ancestor 2 with blinker,
    // ancestor 5 with the style text, and the owner with style counts.
    e.nameBlock = SireLine(e) + " " + oddsText;
    e.nameBlock += std::string(LF) + "    " + FixLeft(e.pedigree[1], 22);
    e.nameBlock += std::string(LF) + nameLine;
    e.nameBlock += std::string(LF) + "    " + FixLeft(e.pedigree[2], 20) + " " + ToFullWidth(e.blinker);
    e.nameBlock += std::string(LF) + "    " + FixLeft(e.pedigree[5], 18) + " " + e.kyakusituText;
    e.nameBlock += std::string(LF) + "    " + FixLeft(e.banusi, 12) + e.styleCounts;

    const int age = static_cast<int>(Val(e.age));
    // The rider block joins its first lines with LF and its last three with CRLF; an age of 0
    // leaves the age part empty, fixed to 4.
    e.riderBlock = e.minarai + e.futanW + e.jockeyMark + std::string(LF) +
                   std::string(TrimSpacesFullWidth(e.kisi)) + std::string(LF) + std::string(LF) + "  " +
                   e.sex + FixLeft(age > 0 ? ToFullWidth(std::to_string(age)) : "", 4) + std::string(CRLF) +
                   e.keiro + std::string(CRLF) + e.earnedPrize;
    e.trainerBlock = e.chok + std::string(LF) + e.syozoku + std::string(LF) + std::string(LF) +
                     ShortDate(e.birthDay, ",") + std::string(LF) + LuckyMark(raceLucky, e.luckyNumber) +
                     std::string(LF) + e.mainPrize;
}

bool CollectNewsEntries(const std::string& denDir, const std::string& raceKey, const NewsOptions& options,
                        Progress& progress, NewsRace& race) {
    // A key that is not 12 digits returns false with race untouched. Past this check race is
    // reset, so a missing card returns false with race emptied except for raceKey.
    if (!IsDigits(raceKey, 12)) {
        return false;
    }
    race = NewsRace{};
    race.raceKey = raceKey;
    race.den.Jv_Open(denDir + "RA" + raceKey + ".txt");
    if (!race.den.File()) {
        return false;
    }
    const JvDen& den = race.den;
    // Clamped to 0..vWak::kHorses, which bounds entries; a non-numeric count gives no entries.
    race.tosu = std::clamp(static_cast<int>(Val(den.Tosu())), 0, vWak::kHorses);
    race.entries.assign(static_cast<size_t>(race.tosu), HorseEntry{});

    JvPay pay;
    pay.Jv_Open(denDir + "HR" + raceKey + ".txt");
    vWak odds(denDir);
    odds.Jv_Open_AUTO("ZO" + raceKey);
    race.oddsRead = odds.File();
    race.getOdds = odds.GetOdds();
    race.oddsDate = odds.OddsDate();
    race.oddsTime = odds.OddsTime();
    if (pay.File()) {
        // Places 1 to 5 come from the payout: when horse number Fuk(i) lies within 1..tosu, that
        // runner gets finish i. E.g. Fuk(2) "07" sets entries[6].finish to "2". ReadRunner may
        // replace it later.
        for (int i = 1; i <= 5; ++i) {
            const int h = static_cast<int>(Val(pay.Fuk(i)));
            if (h >= 1 && h <= race.tosu) {
                race.entries[static_cast<size_t>(h - 1)].finish = std::to_string(i);
            }
        }
    }

    for (int r = 1; r <= race.tosu; ++r) {
        HorseEntry& entry = race.entries[static_cast<size_t>(r - 1)];
        JvSei sei;
        sei.Jv_Open(RunnerFile(denDir, raceKey, r));
        // The status text goes into slot 4 with the two-digit runner number and the name.
        if (options.statusTexts) {
            progress.SetText(4, TwoDigits(r) + " " + sei.Bamei());
        }
        progress.Pump();
        // A runner without a file gets only its bracket fields, read outside Guarded, and no past
        // runs or career.
        if (!sei.File()) {
            ReadRunner(den, sei, r, odds, options.dataMining, entry);
            continue;
        }
        // Each step is guarded separately, so one failure does not skip the others. The order
        // matters: past runs use the jockey, and the career uses the pedigree number and age that
        // ReadRunner sets.
        Guarded([&] { ReadRunner(den, sei, r, odds, options.dataMining, entry); });
        Guarded([&] { CollectPastRuns(denDir, den, entry, progress); });
        Guarded([&] { ReadCareer(denDir, den, entry); });
    }
    // Ranking needs every runner's index, and it must come before ComposeBlocks, which shows the
    // rank.
    RankPrizeIndexes(race.entries);
    for (HorseEntry& entry : race.entries) {
        // Only runners with entry records get cells and blocks.
        if (!entry.hasEntry) {
            continue;
        }
        ComposePastCells(entry, options.pastMode);
        ComposeBlocks(entry, den.LuckeyNumber());
    }
    return true;
}

} // namespace pw

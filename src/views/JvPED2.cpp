/*
 * Builds the pedigree view of one race. RACE_VIEW opens the race card and odds, then reads each
 * runner's entry record and, when there is one, the horse's master record and its ancestors' birth
 * years. The birth years become cycle values, pair marks and a dam-line label in a PedigreeEntry.
 * PedigreeCells turns each entry into column texts, which RACE_VIEW writes below the header row
 * that SetupPedigreeGrid prepared. Ancestor records are cached for each call in a BirthYears map
 * that all runners share.
 */
#include "views/JvPED2.h"

#include "prediction/NumberFormat.h"
#include "prediction/PrizeIndex.h"
#include "records/Den.h"
#include "records/Han.h"
#include "records/Sei.h"
#include "records/StorePaths.h"
#include "records/Uma.h"
#include "records/vWak.h"
#include "text/ByteText.h"
#include "text/Digits.h"
#include "text/FixedText.h"
#include "text/FullWidth.h"
#include "text/Trim.h"
#include "text/Val.h"
#include "views/NewsEntries.h"
#include "views/NewsGrid.h"
#include "views/NewsText.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>

namespace pw {
namespace {

constexpr std::string_view CRLF = "\r\n";
constexpr std::string_view LF = "\n";
// Must match the ten header specs and the ten-element array that PedigreeCells returns, since
// RACE_VIEW indexes those cells up to this count.
constexpr int kPedigreeCols = 10;
constexpr int kPedigreeRowHeight = 1300;

// Puts sep only between lines, never after the last; an empty list gives an empty text.
std::string Join(std::initializer_list<std::string> lines, std::string_view sep) {
    std::string text;
    bool first = true;
    for (const std::string& line : lines) {
        if (!first) {
            text += sep;
        }
        text += line;
        first = false;
    }
    return text;
}

// "#,###万", empty when there is nothing but the unit.
std::string Man(const std::string& formatted) {
    return formatted == "万" ? std::string() : formatted;
}

// The birth years of the breeding horses a view has read, by breeding
// number ("" when the horse has no record): runners of one race share many
// ancestors, and each record is read once.
using BirthYears = std::map<std::string, std::string>;

// The birth year of the breeding horse from its record under "RCOV/".
const std::string& BirthYear(const std::string& denDir, const std::string& hansyokuNo, BirthYears& known) {
    // try_emplace adds an empty year only for a new number, so a record that is missing or belongs
    // to another horse is also opened only once and stays "". The file sits in a folder named by
    // the first four characters, e.g. 1234567890 opens RCOV/1234/HN1234567890.txt.
    auto [it, added] = known.try_emplace(hansyokuNo);
    if (added) {
        JvHan han;
        han.Jv_Open(denDir + "RCOV/" + hansyokuNo.substr(0, 4) + "/HN" + hansyokuNo + ".txt");
        if (han.File() && han.HansyokuNo() == hansyokuNo) {
            it->second = han.BirthYear();
        }
    }
    // The reference points into the map, whose elements stay in place as later numbers are added;
    // the caller copies it.
    return it->second;
}

// The UM-based fields of a runner: statistics, styles, prizes, pedigree and
// the ancestors' birth years.
void ReadMaster(const std::string& denDir, const JvDen& den, PedigreeEntry& p, BirthYears& known) {
    HorseEntry& e = p.entry;
    // Without a 10-digit pedigree number, or with a record of another horse, all these fields stay
    // as they were and the birth years stay empty, so every cycle value later comes out as spaces.
    if (!IsDigits(e.kettoNo, 10)) {
        return;
    }
    JvUma um;
    um.Jv_Open(MasterFile(denDir, e.kettoNo));
    if (!um.File() || um.KettoNo() != e.kettoNo) {
        return;
    }
    const std::string surface = den.TrackRyaku();
    const std::string direction = den.TrackRL();
    // Val reads the leading number of the distance, e.g. "1800" gives 1800 and the class "中"; a
    // distance under 400 gives no class.
    const std::string klass = DistanceClass(static_cast<int>(Val(den.Kyori())));
    e.birthDay = um.BirthDay();
    e.birthYear = um.BirthDateYear();
    e.luckyNumber = std::to_string(um.LuckeyNumber());
    e.breeder = um.Breeder();
    e.sanchi = um.Sanchi();
    // Four lines: overall, the surface, the distance class and the direction together on the third
    // line, and heavy going; without a class, 14 spaces take the place of the distance part.
    e.statsText = "全 " + um.Sei_Total() + std::string(CRLF) + surface + " " + um.Sei_Baba(surface) +
                  std::string(CRLF) +
                  (klass.empty() ? std::string(14, ' ') : klass + " " + um.Sei_Kyori(klass)) + direction +
                  " " + um.Sei_Chok_Right_Left(direction) + std::string(CRLF) + "重 " +
                  um.Sei_Baba_OmoFuryo(surface);
    e.styleCounts = FixNum(um.Kyakusitu(1), 2) + "-" + FixNum(um.Kyakusitu(2), 2) + "-" +
                    FixNum(um.Kyakusitu(3), 2) + "-" + FixNum(um.Kyakusitu(4), 2);
    e.kyakusituText = um.KyakusituText();
    // Jump races take the jump prize and start totals, all other races the flat ones.
    const bool jump = IsJumpRace(surface);
    const double main = Val(jump ? um.RuikeiHonsyoSyogai() : um.RuikeiHonsyoHeiti());
    const double earned = Val(jump ? um.RuikeiSyutokuSyogai() : um.RuikeiSyutokuHeichi());
    const double starts = Val(jump ? um.Total_Jump() : um.Total_Heichi());
    // Both must be positive, so there is no division by zero; e.g. 1500 over 12 starts gives 125
    // before formatting. Otherwise prizePerStart stays empty.
    if (main > 0 && starts > 0) {
        p.prizePerStart = FormatNumber(main / starts, "#,###.0") + "万";
    }
    e.mainPrize = FormatNumber(main, "#,###") + "万";
    e.earnedPrize = FormatNumber(earned, "#,###") + "万";

    // Slot 0 holds the runner's own year, against which CycleValues measures the sire and the dam.
    p.birthYears[0] = e.birthYear;
    for (int i = 1; i <= 14; ++i) {
        const auto k = static_cast<size_t>(i);
        e.pedigree[k] = um.KettoBamei(i);
        e.hansyokuNo[k] = um.KettoHansyokuNo(i);
        // An ancestor without a 10-digit breeding number keeps an empty birth year, which
        // CycleValue turns into four spaces: Val("") is 0, so with a descendant born 2020 the
        // difference is 2019, above 47.
        if (!IsDigits(e.hansyokuNo[k], 10)) {
            continue;
        }
        p.birthYears[k] = BirthYear(denDir, e.hansyokuNo[k], known);
    }
}

// The three lines of a parent with its two parents.
std::string Triple(const PedigreeEntry& p, int parent) {
    const auto& names = p.entry.pedigree;
    // Each line is a lead, the name cut to a byte width, a space, the cycle value and, on the
    // middle line only, the pair mark.
    const auto line = [&](int k, int bytes, std::string_view lead, bool mark) {
        const auto i = static_cast<size_t>(k);
        return std::string(lead) + MidByte(names[i], 1, bytes) + " " + p.values[i] + (mark ? p.marks[i] : "");
    };
    // The father comes above, the parent itself in the middle and the mother below; e.g. parent 2
    // (the dam) gives ancestors 5, 2 and 6.
    return line(2 * parent + 1, 20, "   ", false) + std::string(CRLF) + line(parent, 22, " ", true) +
           std::string(CRLF) + line(2 * parent + 2, 20, "   ", false);
}

} // namespace

std::string CycleValue(std::string_view descendantYear, std::string_view ancestorYear) {
    // E.g. descendant 2020 and ancestor 2005 give a = 14; 14 mod 8 = 6, and 6 x 0.25 gives "1.50".
    // An ancestor born the year before gives a = 0 and "0.00". A blank year on either side pushes
    // a out of range.
    const int a = static_cast<int>(Val(descendantYear)) - static_cast<int>(Val(ancestorYear)) - 1;
    if (a < 0 || a > 47) {
        return "    ";
    }
    return FormatNumber((a % 8) * 0.25, "0.00");
}

Ancestors CycleValues(const Ancestors& years) {
    Ancestors values;
    // The child of ancestor i is (i - 1) / 2: ancestors 1 and 2 pair with the runner (0), 3 and 4
    // with the sire, and 13 and 14 with ancestor 6.
    for (int i = 1; i <= 14; ++i) {
        values[static_cast<size_t>(i)] =
            CycleValue(years[static_cast<size_t>((i - 1) / 2)], years[static_cast<size_t>(i)]);
    }
    return values;
}

std::string DamLineLabel(const Ancestors& v) {
    // Needs values for the dam (2) and her parents (5 sire, 6 dam). The dam's dam side is checked
    // first: a dam matching 6 looks at 14, then 13, for a third match; otherwise a dam matching 5
    // looks at 12. No match gives an empty label.
    if (IsBlank(v[2]) || IsBlank(v[5]) || IsBlank(v[6])) {
        return {};
    }
    if (v[2] == v[6]) {
        if (v[14] == v[6]) {
            return "<母母母>";
        }
        return v[13] == v[6] ? "<母母父>" : "<母母>";
    }
    if (v[2] == v[5]) {
        return v[12] == v[5] ? "<母父母>" : "<母父>";
    }
    return {};
}

Ancestors PairMarks(const Ancestors& v) {
    Ancestors marks;
    // In each pair the larger value gets "+" and the other "-"; e.g. 1.50 and 0.25 mark p "+" and
    // q "-". Equal values mark p "-" and q "+". A pair with a blank value keeps both marks empty.
    for (size_t p : {1u, 3u, 5u}) {
        const size_t q = p + 1;
        if (IsBlank(v[p]) || IsBlank(v[q])) {
            continue;
        }
        const bool pLarger = Val(v[p]) > Val(v[q]);
        marks[p] = pLarger ? "+" : "-";
        marks[q] = pLarger ? "-" : "+";
    }
    return marks;
}

// Column 2 holds six name-block lines: the horse marks with the dam-line label, sire, horse, dam,
// owner, and breeder with origin, each cut to a byte width. Columns 3 to 5 hold odds, style
// counts, prize per start, and rider and trainer details. Column 6 holds the statistics, and
// columns 7 to 9 hold two parent triples each.
std::array<std::string, 10> PedigreeCells(const PedigreeEntry& p, const std::string& raceLucky) {
    const HorseEntry& e = p.entry;
    std::array<std::string, 10> cells;
    cells[2] = Join({"   " + FixLeft(e.umaKigo, 12) + "      " + p.damLine,
                     "    " + std::string(TrimSpacesFullWidth(MidByte(e.pedigree[1], 1, 22))),
                     std::string(TrimSpacesFullWidth(MidByte(e.bamei, 1, 22))),
                     "    " + std::string(TrimSpacesFullWidth(MidByte(e.pedigree[2], 1, 22))),
                     "    " + MidByte(e.banusi, 1, 18),
                     "    " + MidByte(e.breeder, 1, 16) + " " + FixRight(MidByte(e.sanchi, 1, 8), 8)},
                    CRLF);
    // Without odds the first line of column 3 is empty; otherwise the popularity follows the odds
    // in parentheses.
    const std::string odds = IsBlank(e.odds)
                                 ? std::string()
                                 : " " + e.odds + " (" + WideNumber(static_cast<int>(Val(e.ninki))) + ")";
    cells[3] = odds + std::string(CRLF) + e.styleCounts + std::string(CRLF) + p.prizePerStart;
    const int age = static_cast<int>(Val(e.age));
    // Columns 4 and 5 use LF between lines, the other columns CRLF. An age of 0 or a non-numeric
    // age is left out, and Man drops prizes that are only the unit.
    cells[4] = Join({e.minarai + e.futanW + "  ", std::string(TrimSpacesFullWidth(e.kisi)),
                     e.sex + (age > 0 ? ToFullWidth(std::to_string(age)) : std::string()), e.keiro,
                     Man(e.earnedPrize)},
                    LF);
    cells[5] = Join({e.chok, e.syozoku, ShortDate(e.birthDay, ","),
                     LuckyMark(raceLucky, e.luckyNumber) + " " + e.kyakusituText, Man(e.mainPrize)},
                    LF);
    cells[6] = e.statsText;
    // Each pedigree column stacks two triples, six lines in all: ancestors 1 and 2, then 3 and 4,
    // then 5 and 6, each with its parents.
    cells[7] = Triple(p, 1) + std::string(CRLF) + Triple(p, 2);
    cells[8] = Triple(p, 3) + std::string(CRLF) + Triple(p, 4);
    cells[9] = Triple(p, 5) + std::string(CRLF) + Triple(p, 6);
    return cells;
}

// Must run before RACE_VIEW, which keeps row 0 and fills only the runner rows. Column 2 aligns its
// header left and every other column centres it; each header cell gets a light grey back colour.
void SetupPedigreeGrid(Grid& grid) {
    struct Spec {
        int width;
        Alignment data;
        const char* header;
    };
    static const std::array<Spec, kPedigreeCols> kSpecs{{
        {300, Alignment::CentreCentre, "枠"},
        {300, Alignment::CentreCentre, "馬"},
        {3200, Alignment::LeftCentre,
         "　　記号父　（注目血統母系）\r\n　　馬　名\r\n　　母\r\n　　馬　主\r\n　　生産者　産地"},
        {1100, Alignment::CentreBottom, "勝負服\r\nオッズ\r\n逃先差追\r\n賞金/出走"},
        {1100, Alignment::CentreCentre, "斤量\r\n騎手\r\n性年\r\n毛色\r\n本賞金"},
        {1100, Alignment::CentreCentre, "調教師\r\n所属\r\n誕生日\r\nLuckeyNo\r\n総賞金"},
        {1700, Alignment::CentreCentre, "全　　成績\r\n芝ダ　障害\r\n短中長距離\r\n左右廻直線\r\n重不良馬場"},
        {3200, Alignment::LeftCentre, "血統"},
        {3200, Alignment::LeftCentre, "父系\r\n\r\nGallopia血統\r\n\r\n"},
        {3200, Alignment::LeftCentre, "母系\r\n\r\nby Tallyjot for JV\r\n\r\n"},
    }};
    ResetNewsSheet(grid, kPedigreeCols);
    for (int col = 0; col < kPedigreeCols; ++col) {
        const Spec& spec = kSpecs[static_cast<size_t>(col)];
        const Alignment header = col == 2 ? Alignment::LeftCentre : Alignment::CentreCentre;
        grid.SetColWidth(col, spec.width);
        grid.SetColAlignment(col, spec.data);
        grid.SetFixedAlignment(col, header);
        grid.SetCellAlignment(0, col, header);
        grid.SetBackColour(0, col, Colour::FromRgb(0xF0, 0xF0, 0xF0));
        grid.SetText(0, col, spec.header);
    }
    grid.SetFontSize(0, 0, 9);
    grid.SetCurrentCell(0, 0);
}

// progress is held by reference, so it must outlive the view.
JvPED2::JvPED2(std::string denDir, ViewPictures pictures, Progress& progress)
    : denDir_(std::move(denDir)), pictures_(std::move(pictures)), progress_(progress) {}

void JvPED2::RACE_VIEW(const std::string& raceFolder, const std::string& raceKey, Grid& grid,
                       std::string& label) {
    // A raceKey that is not 12 digits, a folder containing "..", or an unreadable race card
    // returns with grid and label untouched.
    if (!IsDigits(raceKey, 12) || raceFolder.find("..") != std::string::npos) {
        return;
    }
    const std::string raceDir = denDir_ + raceFolder;
    NewsRace race;
    race.raceKey = raceKey;
    race.den.Jv_Open(raceDir + "RA" + raceKey + ".txt");
    if (!race.den.File()) {
        return;
    }
    const JvDen& den = race.den;
    // The runner count is clamped to 0..vWak::kHorses; a non-numeric count gives no runner rows.
    race.tosu = std::clamp(static_cast<int>(Val(den.Tosu())), 0, vWak::kHorses);
    vWak odds(raceDir);
    odds.Jv_Open_AUTO("ZO" + raceKey);
    race.oddsRead = odds.File();
    race.getOdds = odds.GetOdds();
    race.oddsDate = odds.OddsDate();
    race.oddsTime = odds.OddsTime();

    std::vector<PedigreeEntry> runners(static_cast<size_t>(race.tosu));
    // One cache serves all runners of this call, so ancestors shared by several runners are read
    // only once.
    BirthYears known;
    for (int r = 1; r <= race.tosu; ++r) {
        PedigreeEntry& p = runners[static_cast<size_t>(r - 1)];
        HorseEntry& e = p.entry;
        progress_.Pump();
        JvSei sei;
        sei.Jv_Open(RunnerFile(raceDir, raceKey, r));
        try {
            // Without a runner file, ReadRunner fills only the bracket and horse number and
            // hasEntry stays false, so the master record is not read.
            ReadRunner(den, sei, r, odds, false, e);
            if (e.hasEntry) {
                ReadMaster(denDir_, den, p, known);
            }
        } catch (const std::exception&) {
            // A damaged record leaves the rest of the runner empty.
        }
        // Computed for every runner, with or without an entry: empty birth years give values of
        // spaces, no marks and no dam-line label.
        p.values = CycleValues(p.birthYears);
        p.marks = PairMarks(p.values);
        p.damLine = DamLineLabel(p.values);
    }

    pictures_.Ensure();
    // Cutting the grid to the header row and growing it again puts runner r in row r and leaves
    // row 0 as SetupPedigreeGrid set it.
    grid.SetRows(1);
    grid.SetRows(race.tosu + 1);
    for (int r = 1; r <= race.tosu; ++r) {
        const PedigreeEntry& p = runners[static_cast<size_t>(r - 1)];
        const HorseEntry& e = p.entry;
        grid.SetRowHeight(r, kPedigreeRowHeight);
        grid.SetText(r, 0, e.waku);
        grid.SetBackColour(r, 0, e.bracketColor);
        grid.SetForeColour(r, 0, e.bracketFontColor);
        grid.SetText(r, 1, e.umaban);
        // A runner without an entry record shows only its bracket and horse number.
        if (!e.hasEntry) {
            continue;
        }
        const auto cells = PedigreeCells(p, den.LuckeyNumber());
        for (int col = 2; col < kPedigreeCols; ++col) {
            // Empty texts are not written.
            if (!cells[static_cast<size_t>(col)].empty()) {
                grid.SetText(r, col, cells[static_cast<size_t>(col)]);
            }
        }
        grid.SetFontSize(r, 3, 9);
        // The silks picture is the owner's bitmap under RCOV/BN, named by a 6-digit owner code. It
        // is shown only when the file exists; with the error_code overload, a failed check shows
        // no picture and throws no exception.
        if (IsDigits(e.banusiCode, 6)) {
            const std::string silks = denDir_ + "RCOV/BN" + e.banusiCode + ".bmp";
            std::error_code ec;
            if (std::filesystem::exists(silks, ec)) {
                grid.SetPicture(r, 3, silks, Alignment::CentreTop);
            }
        }
    }
    AddBracketSeparators(grid, race.tosu + 8);
    grid.SetCurrentCell(0, 0);
    // The headline is built from the card and odds fields set above; this view leaves race.entries
    // empty.
    label = NewsHeadline(race);
}

} // namespace pw

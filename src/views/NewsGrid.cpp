/*
 * Builds the newspaper sheet in a Grid. SetupNewspaperGrid sizes the 14 columns from kColumns and
 * writes the generic headers. FillNewspaperGrid then cuts the grid to one row per runner, rewrites
 * the headers that depend on the race through SetHeaders, and fills each runner row with FillRow
 * from race.entries. Last, it inserts the dark separator rows between brackets, which moves every
 * runner row down. Run i sits in column 2i+7 with its interval cell just left of it, a layout
 * shared by FillRow, SetHeaders and SetIntervalCell, while the caption, status and headline
 * functions only compose text from the race card.
 */
#include "views/NewsGrid.h"

#include "prediction/NumberFormat.h"
#include "text/ByteText.h"
#include "text/Digits.h"
#include "text/FixedText.h"
#include "text/FullWidth.h"
#include "text/Trim.h"
#include "text/Val.h"
#include "views/NewsText.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace pw {
namespace {

// Cells hold several lines joined with this break.
constexpr std::string_view CRLF = "\r\n";

// One column's width, the alignment of its data cells and that of its header cell.
struct ColumnSpec {
    int width;
    Alignment data;
    Alignment header;
};

// Indexed by column number; SetHeaders widens entry 13 again in pastMode 1.
constexpr std::array<ColumnSpec, kNewsCols> kColumns{{
    {300, Alignment::CentreCentre, Alignment::CentreCentre},
    {300, Alignment::CentreCentre, Alignment::CentreCentre},
    {3000, Alignment::LeftCentre, Alignment::LeftCentre},
    {1000, Alignment::CentreBottom, Alignment::CentreCentre},
    {1000, Alignment::CentreCentre, Alignment::CentreCentre},
    {1000, Alignment::CentreCentre, Alignment::CentreCentre},
    {1700, Alignment::CentreCentre, Alignment::CentreCentre},
    {1700, Alignment::CentreCentre, Alignment::CentreCentre},
    {280, Alignment::CentreCentre, Alignment::CentreCentre},
    {2630, Alignment::LeftCentre, Alignment::RightCentre},
    {280, Alignment::CentreCentre, Alignment::CentreCentre},
    {2630, Alignment::LeftCentre, Alignment::RightCentre},
    {280, Alignment::CentreCentre, Alignment::CentreCentre},
    {2630, Alignment::LeftCentre, Alignment::RightCentre},
}};

const Colour kHeaderBack = Colour::FromRgb(0xF0, 0xF0, 0xF0);

// Puts CRLF between lines with no trailing break, so an empty list gives an empty text and {"a",
// ""} gives "a" followed by CRLF.
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += CRLF;
        }
        text += lines[i];
    }
    return text;
}

// The five prize lines; third is the label before "３着 ".
std::string PrizeLines(const JvDen& den, const std::string& third) {
    // Each prize is Honsyokin(i) read as a number, grouped with commas by FormatNumber, given the
    // 万円 suffix and passed to FixRight with width 10.
    auto prize = [&](int i) { return FixRight(FormatNumber(Val(den.Honsyokin(i)), "#,###") + "万円", 10); };
    return Join({"１着 " + prize(1), "２着 " + prize(2), third + "３着 " + prize(3), "４着 " + prize(4),
                 "５着 " + prize(5)});
}

// Header lines of column 6: the surfaces at today's track, or the jump
// courses.
std::string CourseHeader(const JvDen& den) {
    const std::string baba = den.Baba();
    // Any track abbreviation other than 障 gets the five flat lines, with today's distance in
    // full-width digits.
    if (den.TrackRyaku() != "障") {
        return Join({baba + "　　芝", baba + "　　ダ", "芝" + ToFullWidth(den.Kyori()),
                     "ダ" + ToFullWidth(den.Kyori()), "左右直芝ダ"});
    }
    std::vector<std::string> lines{"平地" + baba + "障害"};
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kJumpTracks{
        {{"05", "東京　　障害"}, {"06", "中山　　障害"}, {"08", "京都　　障害"}, {"09", "阪神　　障害"}}};
    const std::string code = den.BabaNo();
    // Codes 01–04, 07 and 10 list all four jump tracks. Codes 05, 06, 08 and 09 list the other
    // three plus one line chosen by pair, so 06 gives 東京, 京都, 阪神 and then 新潟. Any other code
    // leaves only the first line.
    if (code == "01" || code == "02" || code == "03" || code == "04" || code == "07" || code == "10") {
        for (const auto& [c, line] : kJumpTracks) {
            lines.emplace_back(line);
        }
    } else if (code == "05" || code == "06" || code == "08" || code == "09") {
        for (const auto& [c, line] : kJumpTracks) {
            if (c != code) {
                lines.emplace_back(line);
            }
        }
        lines.emplace_back(code == "05" || code == "06" ? "新潟　　障害" : "中京　名古屋");
    }
    return Join(lines);
}

// Overwrites the header cells set by SetupNewspaperGrid that depend on the race or on pastMode.
// The prize lines move between column 9 (pastMode 1) and column 13. Column 13's width is set on
// both paths, so a grid filled in mode 1 returns to its kColumns width when it is filled again in
// mode 0.
void SetHeaders(Grid& grid, const JvDen& den, int pastMode) {
    if (pastMode == 1) {
        grid.SetText(0, 9, PrizeLines(den, "前　走　"));
        grid.SetText(0, 11,
                     Join({"Gallopia仔馬　　", "", "前々走　短～１６００ｍ　", "中～２２００ｍ　",
                           "長～３６００ｍ　"}));
        grid.SetText(0, 13,
                     Join({FixLeft("by Pursewright", 18), "", FixLeft("３～８走前", 18),
                           FixLeft("馬場距離条件", 18), FixLeft("頭数人気着順", 18)}));
        grid.SetColWidth(13, 2710);
    } else {
        grid.SetText(0, 9,
                     Join({"Gallopia仔馬　", "", "前　走　☆：１㌔減　　", "△：２㌔減　　", "▲：３㌔減　　"}));
        grid.SetText(0, 11,
                     Join({"by Pursewright　", "", "前々走　短～１６００ｍ　", "中～２２００ｍ　",
                           "長～３６００ｍ　"}));
        grid.SetText(0, 13, PrizeLines(den, "前々走　"));
        grid.SetColWidth(13, 2630);
    }
    grid.SetText(0, 7, Join({"全　　成績", "芝ダ　障害", "短中長距離", den.TrackRyaku() + "　稍重不"}));
    grid.SetText(0, 6, CourseHeader(den));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Character position (1-based) of part in text; 0 when absent.
int CharPosition(std::string_view text, std::string_view part) {
    const size_t at = text.find(part);
    return at == std::string_view::npos ? 0 : CharCount(text.substr(0, at)) + 1;
}

void FillRow(Grid& grid, int row, const HorseEntry& e, bool filliesRace, const JvDen& den, int pastMode,
             const ViewPictures& pictures, const std::string& denDir) {
    grid.SetRowHeight(row, kNewsRowHeight);
    grid.SetText(row, 0, e.waku);
    grid.SetBackColour(row, 0, e.bracketColor);
    grid.SetForeColour(row, 0, e.bracketFontColor);
    grid.SetFontSize(row, 3, 9);
    grid.SetText(row, 1, e.umaban);
    // Rows without an entry keep only the bracket and the number. The column-3 font size is set
    // before this return, so it applies to those rows too.
    if (!e.hasEntry) {
        return;
    }
    // In a race whose condition symbol contains 牝, the numbers stay plain. Elsewhere a 牝 runner
    // gets a bold red number and a セ runner a bold blue one.
    if (!filliesRace && (e.sex == "牝" || e.sex == "セ")) {
        grid.SetBold(row, 1, true);
        grid.SetForeColour(row, 1, e.sex == "牝" ? Colours::Red : Colours::Blue);
    }
    grid.SetText(row, 2, e.nameBlock);
    // Picture 1, 2 or 3 by sex; any other sex value gets no picture.
    const int sexPicture = e.sex == "牡" ? 1 : e.sex == "牝" ? 2 : e.sex == "セ" ? 3 : 0;
    if (sexPicture > 0) {
        // At the top left, in the spaces that start the sire line: the odds
        // at the line's end stay readable.
        grid.SetPicture(row, 2, pictures.Sex(sexPicture), Alignment::LeftTop);
    }

    grid.SetText(row, 4, e.riderBlock);
    // Only in handicap races. A weight text containing ".5" takes the first colour before any
    // range is tried. Otherwise the weight, made half-width by ToNarrow so Val can read it, is
    // matched against 40.5–52 and 56.9–99, and a weight outside both stays uncoloured.
    if (den.Juryo() == "ハンデ") {
        const double w = Val(ToNarrow(e.futanW));
        if (Contains(e.futanW, ".5")) {
            grid.SetBackColour(row, 4, Colour::FromRgb(0xE1, 0xE1, 0xFF));
        } else if (w >= 40.5 && w <= 52) {
            grid.SetBackColour(row, 4, Colour::FromRgb(0xFF, 0xD7, 0xD7));
        } else if (w >= 56.9 && w <= 99) {
            grid.SetBackColour(row, 4, Colour::FromRgb(0xE1, 0xFF, 0xFF));
        }
    }

    grid.SetText(row, 5, e.trainerBlock);
    // The track number comes from BabaNo. A 西 stable at tracks 3–6 or a 東 stable at tracks 7–10
    // gets a colour; 地 and 外 stables get theirs at any track.
    const int track = static_cast<int>(Val(den.BabaNo()));
    if (track >= 3 && track <= 6 && e.tozai == "西") {
        grid.SetBackColour(row, 5, Colour::FromRgb(0xFF, 0xFF, 0xD7));
    }
    if (track >= 7 && track <= 10 && e.tozai == "東") {
        grid.SetBackColour(row, 5, Colour::FromRgb(0xD7, 0xFF, 0xD7));
    }
    if (e.tozai == "地") {
        grid.SetBackColour(row, 5, Colour::FromRgb(0xFF, 0xDF, 0xBF));
    } else if (e.tozai == "外") {
        grid.SetBackColour(row, 5, Colour::FromRgb(0xFF, 0xC8, 0xFF));
    }

    // Column 3 holds the breeder and the birthplace, each cut by MidByte(…, 1, 10) and trimmed.
    // The prize index is added as an extra first line when it is nonzero.
    std::string breeder = std::string(TrimSpacesFullWidth(MidByte(e.breeder, 1, 10))) + std::string(CRLF) +
                          std::string(TrimSpacesFullWidth(MidByte(e.sanchi, 1, 10)));
    if (e.prizeIndex != 0) {
        breeder = NumberText(e.prizeIndex) + std::string(CRLF) + breeder;
    }
    grid.SetText(row, 3, breeder);
    // Silks are looked for only with a six-digit owner code. The error_code overload of exists
    // makes a filesystem error count as a missing file instead of throwing.
    if (IsDigits(e.banusiCode, 6)) {
        const std::string silks = denDir + "RCOV/BN" + e.banusiCode + ".bmp";
        std::error_code ec;
        if (std::filesystem::exists(silks, ec)) {
            grid.SetPicture(row, 3, silks, Alignment::CentreTop);
        }
    }

    grid.SetText(row, 6, e.courseText);
    // An aptitude of zero or less falls back to picture 10; column 7 always shows picture 11.
    grid.SetPicture(row, 6, pictures.Aptitude(e.aptitude > 0 ? e.aptitude : 10), Alignment::CentreCentre);
    grid.SetText(row, 7, e.statsText + std::string(CRLF) + e.goingText);
    grid.SetPicture(row, 7, pictures.Aptitude(11), Alignment::CentreCentre);

    // Run i goes to column 2i+7 (9, 11, 13) and its interval to the column before it (8, 10, 12).
    // A run with an empty cell leaves both columns blank.
    for (int i = 1; i <= 3; ++i) {
        const PastRun& run = e.past[static_cast<size_t>(i - 1)];
        if (run.cell.empty()) {
            continue;
        }
        const int col = 2 * i + 7;
        if (pastMode == 1 && i == 3) {
            grid.SetText(row, col, run.cell);
            // The compact list's seven lines fit the runner row at this size.
            grid.SetFontSize(row, col, kCompactListPoints);
        } else {
            // A finish of 0 or 29 gets no picture; its number is written after the text instead,
            // and WideNumber turns 0 into a full-width space.
            const int p = static_cast<int>(Val(run.chakuKakutei));
            if (p != 0 && p != 29) {
                grid.SetText(row, col, run.cell);
                grid.SetPicture(row, col, pictures.Finish(p), Alignment::RightTop);
            } else {
                grid.SetText(row, col, run.cell + " " + WideNumber(p));
            }
        }
        SetIntervalCell(grid, row, col - 1, run.interval);
    }
}

} // namespace

// The grid is cut to one row before Clear and the header height, so only row 0 is left to style.
void ResetNewsSheet(Grid& grid, int cols) {
    grid.Resize(1, cols);
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.Clear();
    grid.SetGridFontSize(10.5);
    grid.SetSelectionColour(Colours::Magenta);
    grid.SetRowHeight(0, kNewsHeaderHeight);
}

// Must run before FillNewspaperGrid, which rewrites only the race-dependent headers and the rows.
void SetupNewspaperGrid(Grid& grid) {
    ResetNewsSheet(grid, kNewsCols);
    for (int col = 0; col < kNewsCols; ++col) {
        const ColumnSpec& spec = kColumns[static_cast<size_t>(col)];
        grid.SetColWidth(col, spec.width);
        grid.SetColAlignment(col, spec.data);
        grid.SetFixedAlignment(col, spec.header);
        grid.SetCellAlignment(0, col, spec.header);
        grid.SetBackColour(0, col, kHeaderBack);
    }
    const std::array<std::string, kNewsCols> headers{
        "枠",
        "馬",
        Join({"　　父系統　　　　オッズ", "　　馬　名　　　　予　想", "　　母　　　　　　Ｂ　　",
              "　　母の父　　　　脚　質", "　　馬　主　　　　逃先差追"}),
        Join({"勝負服", "予想指数", "生産者", "産地"}),
        Join({"斤量", "騎手", "性年", "毛色", "本賞金"}),
        Join({"調教師", "所属", "誕生日", "LuckeyNo", "総賞金"}),
        Join({"馬場別成績", "距離別成績", "", "左右廻直線"}),
        Join({"全　　成績", "芝ダ　障害", "短中長距離", "稍重不馬場"}),
        "間隔",
        Join({"Gallopia仔馬　", "", "前　走　☆：１㌔減　　", "△：２㌔減　　", "▲：３㌔減　　"}),
        "間隔",
        Join({"by Pursewright　", "", "前々走　短～１６００ｍ　", "中～２２００ｍ　", "長～３６００ｍ　"}),
        "間隔",
        "３走前" + std::string(12, ' '),
    };
    for (int col = 0; col < kNewsCols; ++col) {
        grid.SetText(0, col, headers[static_cast<size_t>(col)]);
    }
    // The three interval headers take the same smaller font that SetIntervalCell gives the
    // interval cells.
    for (int col : {8, 10, 12}) {
        grid.SetFontSize(0, col, 9);
    }
    grid.SetCurrentCell(0, 0);
}

std::string NewsCaption(const JvDen& den) {
    return den.Baba() + " " + den.Race() + "R " + den.Kai() + " " + den.Hondai() + " " + den.JokenRyaku() +
           std::string(CRLF) + den.Sara() + " " + den.Kigo() + " " + den.Track() + " " + den.Kyori() +
           "m　発走 " + den.StartTime() + " (" + den.LuckeyNumber() + ")";
}

std::string NewsStatusText(const JvDen& den) {
    return den.Baba() + " " + den.Race() + "R" + " " + den.TrackRyaku() + " " + den.Kyori() + "m　発走 " +
           den.StartTime() + " (" + den.LuckeyNumber() + ")";
}

std::string NewsHeadline(const NewsRace& race) {
    const JvDen& den = race.den;
    const std::string six(6, ' ');
    std::string text = six + den.JvDate() + " [" + den.LuckeyNumber() + "] " + den.Baba() + " " + den.Race() +
                       "R　" + den.Hondai() + " " + den.JokenWide() + " " + den.Juryo() + " " +
                       den.TrackRyaku() + den.Kyori() + std::string(CRLF) + six + "発走 " + den.StartTime() +
                       std::string(7, ' ') + den.Kaiji() + "回 " + den.Nichi() + "日 " + den.Sara() + " " +
                       den.Kigo() + " " + den.Track() + " " + den.Fukudai();
    if (race.oddsRead && race.getOdds != "0000") {
        text += " " + race.oddsDate + " " + race.oddsTime + " 現在";
    }
    return text;
}

// Only column 8, the interval before run 1, gets the magenta 連闘 and the red bold marks. The other
// interval columns turn blue from three months or at any year.
void SetIntervalCell(Grid& grid, int row, int col, const std::string& interval) {
    grid.SetFontSize(row, col, 9);
    if (col == 8 && interval == "連闘") {
        grid.SetForeColour(row, col, Colours::Magenta);
    }
    const int y = CharPosition(interval, "年");
    const int m = CharPosition(interval, "ヶ月");
    std::string text = interval;
    // Neither 年 nor ヶ月 appears past the first character (weeks, 連闘, empty text), so the whole text
    // is made full-width.
    if (y < 2 && m < 2) {
        text = ToFullWidth(interval);
    } else if (y < 2) {
        // For a months-only text, the number before ヶ月 is read: "4ヶ月半" gives 4, shown blue in
        // column 8. From 10 months on, the digits stay half-width.
        const int months = static_cast<int>(Val(interval.substr(0, interval.find("ヶ月"))));
        if (col == 8 && months >= 3 && months <= 5) {
            grid.SetForeColour(row, col, Colours::Blue);
        } else if (col == 8 && months >= 6) {
            grid.SetForeColour(row, col, Colours::Red);
            grid.SetBold(row, col, true);
        } else if (col != 8 && months >= 3) {
            grid.SetForeColour(row, col, Colours::Blue);
        }
        if (months >= 0 && months <= 9) {
            text = ToFullWidth(interval);
        }
    } else {
        if (col == 8) {
            grid.SetForeColour(row, col, Colours::Red);
            grid.SetBold(row, col, true);
        } else {
            grid.SetForeColour(row, col, Colours::Blue);
        }
        // For a text with years, "1年10ヶ月" reads 10 after 年, so only "1年" is made full-width and
        // "10ヶ月" keeps narrow digits; "2年3ヶ月" is made full-width whole.
        const size_t yearEnd = interval.find("年") + std::string_view("年").size();
        const int afterYear = static_cast<int>(Val(interval.substr(yearEnd)));
        if (m != 0 && (afterYear == 10 || afterYear == 11)) {
            text = ToFullWidth(interval.substr(0, yearEnd)) + interval.substr(yearEnd);
        } else {
            text = ToFullWidth(interval);
        }
    }
    grid.SetText(row, col, text);
}

// previous starts empty, so the first runner row also gets a separator above it. After an insert,
// the data row moves to row+1; the extra ++row steps onto it so that the loop's own increment
// passes it. maxRow bounds the walk while rows grow, and FillNewspaperGrid passes tosu+8.
void AddBracketSeparators(Grid& grid, int maxRow) {
    std::string previous;
    for (int row = 1; row < grid.Rows() && row <= maxRow; ++row) {
        const std::string bracket = grid.Text(row, 0);
        if (bracket != previous) {
            grid.InsertRow(row);
            grid.SetRowHeight(row, kSeparatorHeight);
            ++row;
            previous = bracket;
        }
    }
    // This second pass is not bounded by maxRow: any row with an empty column 0 is painted across
    // every column.
    for (int row = 1; row < grid.Rows(); ++row) {
        if (grid.Text(row, 0).empty()) {
            for (int col = 0; col < grid.Cols(); ++col) {
                grid.SetBackColour(row, col, kSeparatorColour);
            }
        }
    }
}

void FillNewspaperGrid(Grid& grid, const NewsRace& race, int pastMode, const ViewPictures& pictures,
                       const std::string& denDir) {
    // Cutting to the header row first drops the rows of an earlier fill, its separators included,
    // before one row per runner is added. entries must hold at least tosu items.
    grid.SetRows(1);
    grid.SetRows(race.tosu + 1);
    SetHeaders(grid, race.den, pastMode);
    const bool filliesRace = Contains(race.den.JokenKigo(), "牝");
    for (int r = 1; r <= race.tosu; ++r) {
        FillRow(grid, r, race.entries[static_cast<size_t>(r - 1)], filliesRace, race.den, pastMode, pictures,
                denDir);
    }
    // Separators come last because inserting them moves the rows that FillRow addressed by horse
    // number.
    AddBracketSeparators(grid, race.tosu + 8);
    grid.SetCurrentCell(0, 0);
}

} // namespace pw

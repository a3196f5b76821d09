/*
 * Builds the HTML lines of one race's prediction page. Small helpers wrap content in indented td
 * cells, and PlaceColourText and BracketPalette supply the cell colours. RacePageLines writes the
 * heading table and then a runner table with one row per YosouRow. When more than three runners
 * are indexed, it adds the 本紙 and 穴党 pairs table, and it always ends with the version line. Runner
 * row j is looked up in byHorse at row j, so race.rows and byHorse must both be in horse-number
 * order.
 */
#include "prediction/RacePage.h"

#include "prediction/HtmlText.h"
#include "shell/GlobalState.h"
#include "text/Val.h"

#include <array>
#include <string_view>

namespace pw {
namespace {

const std::string Row = "  ";
const std::string CellIndent = "    ";

// True for an empty text as well as one made only of spaces.
bool BlankText(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

std::string Cell(std::string_view opening, std::string_view content) {
    return CellIndent + std::string(opening) + std::string(content) + "</td>";
}

std::string Centre(std::string_view content) {
    return Cell("<td nowrap align=Center>", content);
}

std::string Small(std::string_view content) {
    return Cell("<td nowrap align=Center><font size=2>", std::string(content) + "</font>");
}

// When useSpace is set, the cell shows "&nbsp;" in place of the escaped text.
std::string OrSpace(const std::string& text, bool useSpace) {
    return useSpace ? "&nbsp;" : HtmlEscape(text);
}

} // namespace

// Returns only the end of an opening tag; callers append it to "<td ... align=X", which has no
// ">". The comparison is exact, so 1.5, or 0 from a blank text, gives plain ">".
std::string PlaceColourText(double place) {
    if (place == 1) {
        return " bgcolor=#FF99CC>";
    }
    if (place == 2) {
        return " bgcolor=#66FFFF>";
    }
    if (place == 3) {
        return " bgcolor=#FFFF66>";
    }
    return ">";
}

std::string BracketPalette(int bracket) {
    static const std::array<const char*, 9> palette = {"#FFFFFF", "#FFFFFF", "#000000", "#FF0000", "#0000FF",
                                                       "#FFFF00", "#00FF00", "#FF9900", "#FF00FF"};
    // Brackets outside 0 to 8 are white. The bracket number itself indexes the palette, so 0 and 1
    // share an entry.
    if (bracket < 0 || bracket > 8) {
        return "#FFFFFF";
    }
    return palette[static_cast<size_t>(bracket)];
}

std::vector<std::string> RacePageLines(const RaceHeading& h, const YosouRunners& race,
                                       const OrderTable& byHorse, int k, const std::vector<Pair>& honshi,
                                       const std::vector<Pair>& anato) {
    std::vector<std::string> lines;
    // Every helper result goes through this lambda, so lines keep the order in which they are
    // added.
    auto add = [&](std::string line) { lines.push_back(std::move(line)); };

    add("<TITLE>" + HtmlEscape(h.baba + " " + h.race + "R " + h.xDate) + "</TITLE>");
    // The heading is escaped once as a whole. The distance is followed by "m" and a full-width
    // space before 発走.
    const std::string heading = h.baba + " " + h.race + "R " + h.kaiji + "回 " + h.nichi + "日 " + h.kai +
                                " " + h.hondai + " " + h.jokenWide + h.sara + " " + h.kigo + " " + h.track +
                                " " + h.kyori + "m　発走 " + h.startTime;
    add("<table border=0>");
    add(Row + "<tr>");
    add(Cell("<td nowrap>", HtmlEscape(heading)));
    add(Row + "</tr>");
    add("</table>");
    add("<BR>");

    add("<table border=1 cellspacing=0>");
    add(Row + "<tr>");
    for (const char* title : {"枠", "馬", "馬名", "予想", "賞金指数", "斤量", "騎手", "見習", "確定", "入着",
                              "人気", "オッズ", "性別", "年齢", "毛色", "所属", "調教師", "異常", "誕生日"}) {
        add(Centre(title));
    }
    add(Row + "</tr>");

    for (size_t i = 0; i < race.rows.size(); ++i) {
        const YosouRow& r = race.rows[i];
        const int row = static_cast<int>(i) + 1;
        // The finish colour also tints the mark cell, so a horse marked first that finished second
        // shows the place-2 colour on its mark.
        const std::string finishColour = PlaceColourText(Val(r.finish));
        const std::string popularityColour = PlaceColourText(Val(r.winPopularity));
        const bool noFinish = BlankText(r.finish);
        // A runner counts as indexed when its shown value in byHorse is non-zero. Otherwise its
        // mark and index cells get a full-width space.
        const bool indexed = byHorse.ShownValue(row) != 0;

        add(Row + "<tr>");
        const std::string opening = "<td nowrap align=Center bgcolor=" + BracketPalette(r.bracket) + ">";
        const std::string bracket = std::to_string(r.bracket);
        // Brackets 2 to 4 write the number in a white font on the bracket colour; the others use
        // the default font colour.
        if (r.bracket >= 2 && r.bracket <= 4) {
            add(Cell(opening, "<font color=#FFFFFF>" + bracket + "</font>"));
        } else {
            add(Cell(opening, bracket));
        }
        add(Centre(HtmlEscape(r.horse)));
        add(Cell("<td nowrap align=Left>", HtmlEscape(r.name)));
        if (indexed) {
            add(Cell("<td nowrap align=Center" + finishColour, Mark(byHorse.Position(row))));
            add(Cell("<td nowrap align=Right>", HtmlEscape(byHorse.Shown(row).Text())));
        } else {
            add(Centre("　"));
            add(Cell("<td nowrap align=Right>", "　"));
        }
        add(Centre(HtmlEscape(r.futan)));
        add(Small(HtmlEscape(r.kisi)));
        add(Centre(OrSpace(r.minarai, BlankText(r.minarai))));
        const std::string finishOpening = "<td nowrap align=Center" + finishColour;
        // A blank finish blanks the finish, nyusen, popularity and odds cells together, even when
        // popularity and odds have text.
        add(Cell(finishOpening, OrSpace(r.finish, noFinish)));
        add(Cell(finishOpening, OrSpace(r.nyusen, noFinish)));
        add(Cell("<td nowrap align=Center" + popularityColour, OrSpace(r.winPopularity, noFinish)));
        add(Cell("<td nowrap align=Right" + popularityColour, OrSpace(r.winOdds, noFinish)));
        add(Centre(HtmlEscape(r.sex)));
        add(Centre(std::to_string(r.age)));
        add(Small(HtmlEscape(r.keiro)));
        add(Small(HtmlEscape(r.syozoku)));
        add(Small(HtmlEscape(r.chok)));
        add(Centre(OrSpace(r.ijo, BlankText(r.ijo))));
        add(Centre(HtmlEscape(r.birthDay)));
        add(Row + "</tr>");
    }
    add("</table>");

    // The pairs table is written only for k > 3, the same limit below which RacePairs makes no
    // pairs.
    if (k > 3) {
        add("<BR>");
        add("<table border=1 cellspacing=0>");
        add(Row + "<tr>");
        add(Centre("本紙"));
        for (const Pair& p : honshi) {
            add(Centre(PairLabel(p)));
        }
        add(Row + "</tr>");
        add(Row + "<tr>");
        add(Centre("穴党"));
        for (const Pair& p : anato) {
            add(Centre(PairLabel(p)));
        }
        add(Row + "</tr>");
        add("</table>");
    }
    add("<BR>");
    add("<a>Pursewright ver " + std::string(VersionText) + "</a>");
    return lines;
}

} // namespace pw

/*
 * Writes one race's prize-index prediction page. RACE_VIEW validates the key and the RA record
 * fields that will form the page's folder and name, then loads the runners through LoadYosouRows.
 * It ranks them in an OrderTable adjusted by win odds and popularity, derives the 本紙 and 穴党 pairs
 * from a copy sorted by key, renders the lines with RacePageLines and writes the page atomically.
 * RaceKeysOfDay forwards to DayRaceKeys.
 */
#include "prediction/kzYosou.h"

#include "prediction/Pairs.h"
#include "prediction/PrizeIndex.h"
#include "prediction/RacePage.h"
#include "prediction/YosouRow.h"
#include "records/Den.h"
#include "records/StorePaths.h"
#include "shell/Folders.h"
#include "text/FileIO.h"
#include "text/Sjis.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace pw {

kzYosou::kzYosou(const GlobalState& state) : denDir_(state.DenDir), htmDir_(state.HtmDir) {}

std::optional<std::string> kzYosou::RACE_VIEW(Progress& progress, const std::string& raceKey) {
    if (!IsDigits(raceKey, 12)) {
        return std::nullopt;
    }
    JvDen den;
    den.Jv_Open(denDir_ + "RA" + raceKey + ".txt");
    if (!den.File()) {
        return std::nullopt;
    }
    // The page's folder and name come from the record; a damaged record
    // names no page.
    const std::string year = den.Year();
    const std::string date = den.xDate();
    const std::string baba = den.Baba();
    const std::string raceNo = den.Race();
    // These fields become folder and file names, so each must have its exact digit count, and the
    // track name may not be empty or hold slashes, backslashes or dots.
    if (!IsDigits(year, 4) || !IsDigits(date, 8) || !IsDigits(raceNo, 2) || baba.empty() ||
        baba.find_first_of("/\\.") != std::string::npos) {
        return std::nullopt;
    }
    progress.SetText(4, baba + " " + raceNo + "R " + den.JokenWide() + " " + den.Ryakusyo10() + " " +
                            den.JvDate());

    YosouRunners race = LoadYosouRows(denDir_, raceKey, den, PageIndexDecimals);
    const int n = static_cast<int>(race.rows.size());
    std::vector<OrderRunner> runners;
    runners.reserve(race.rows.size());
    for (int j = 1; j <= n; ++j) {
        const YosouRow& r = race.rows[static_cast<size_t>(j - 1)];
        runners.push_back({j, r.bracket, r.name, r.index});
    }
    // Keys are adjusted by win odds and popularity before sorting, then positions are numbered in
    // key order. The table is re-sorted by horse so the page lists runners in number order; k is
    // the count of runners with an index.
    OrderTable table(runners, "#0.0");
    for (int j = 1; j <= n; ++j) {
        const YosouRow& r = race.rows[static_cast<size_t>(j - 1)];
        table.AdjustKey(j, r.winOdds, r.winPopularity);
    }
    table.SortByKey();
    table.NumberPositions();
    table.SortByHorse();
    const int k = table.IndexedCount();

    // HorsePairs reads positions in key order, so a key-sorted copy is used while table stays in
    // horse order for the page.
    OrderTable byKey = table;
    byKey.SortByKey();
    const std::vector<Pair> honshi = HorsePairs(byKey, HonshiPositions(k));
    const std::vector<Pair> anato = HorsePairs(byKey, AnatoPositions(k));

    RaceHeading heading{baba,         raceNo,          den.Kaiji(), den.Nichi(), den.Kai(),
                        den.Hondai(), den.JokenWide(), den.Sara(),  den.Kigo(),  den.Track(),
                        den.Kyori(),  den.StartTime(), date};
    std::string page;
    // Each line is converted to Shift JIS on its own and ended with CR LF.
    for (const std::string& line : RacePageLines(heading, race, table, k, honshi, anato)) {
        page += ToSjis(line);
        page += "\r\n";
    }
    const std::string folder = htmDir_ + year + "/" + date + "/";
    // The folder is created before leftovers are removed and the page is written atomically.
    RequireFolderTree(folder);
    RemoveLeftoverTemporaries(folder);
    const std::string path = folder + baba + raceNo + "R.htm";
    WriteFileAtomically(path, page);
    return path;
}

std::vector<std::string> RaceKeysOfDay(const std::string& denDir, const std::string& day) {
    return DayRaceKeys(denDir, day);
}

} // namespace pw

/*
 * Turns an odds series into the viewer's table, runner names and long-form CSV text. TrendGrid
 * fills a Grid with a header row, one row per runner and a final win-pool row. The grid has two
 * leading columns (number, name) before one column per snapshot, which OddsTrendTab's bolding
 * relies on. TrendCsv writes one line per snapshot and runner, using the same odds text and labels
 * as the table.
 */
#include "oddsviewer/trend/TrendTable.h"

#include "prediction/NumberFormat.h"
#include "records/Sei.h"
#include "records/StorePaths.h"

#include <cmath>

namespace pw {
namespace {

// Column widths in twips; each snapshot column gets kTimeWidth so a large pool in ten thousands of
// yen fits.
constexpr int kNumberWidth = 400; // twips
constexpr int kNameWidth = 1800;
constexpr int kTimeWidth = 1000; // the pool of a big race: "999,999"

// The CSV mark field: the set bits' words, space-separated, or empty when no mark is set.
std::string MarkText(unsigned marks) {
    std::string text;
    if (marks & kTrendLateMoney) {
        text += "late-money";
    }
    if (marks & kTrendOddsFall) {
        text += text.empty() ? "odds-fall" : " odds-fall";
    }
    return text;
}

} // namespace

std::string TrendOddsText(int tenths) {
    // For example, 123 tenths gives "12" + "." + "3", i.e. "12.3".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::vector<std::string> TrendRunnerNames(const std::string& denDir, const OddsTrend& trend) {
    std::vector<std::string> names;
    for (const TrendRunner& r : trend.runners) {
        JvSei sei;
        // Opens each runner's race record from the data folder. A runner whose record does not
        // open gets "", so the names stay aligned by horse number - 1.
        sei.Jv_Open(RunnerFile(denDir, trend.raceKey, r.horse));
        names.push_back(sei.File() ? sei.Bamei() : std::string());
    }
    return names;
}

Grid TrendGrid(const OddsTrend& trend, const std::vector<std::string>& names) {
    const int snapshots = static_cast<int>(trend.snapshots.size());
    const int runners = trend.Runners();
    // The rows are the header, the runners and the pool row; the columns are number, name and each
    // snapshot at column s + 2.
    Grid g(runners + 2, snapshots + 2, 1, 2);
    g.SetText(0, 0, "馬番");
    g.SetText(0, 1, "馬名");
    g.SetColWidth(0, kNumberWidth);
    g.SetColWidth(1, kNameWidth);
    g.SetColAlignment(0, Alignment::CentreCentre);
    g.SetColAlignment(1, Alignment::LeftCentre);
    for (int c = 0; c < snapshots + 2; ++c) {
        g.SetFixedAlignment(c, Alignment::CentreCentre);
    }
    for (int s = 0; s < snapshots; ++s) {
        g.SetText(0, s + 2, trend.snapshots[static_cast<size_t>(s)].Label(trend.raceKey));
        g.SetColWidth(s + 2, kTimeWidth);
        g.SetColAlignment(s + 2, Alignment::RightCentre);
    }
    for (int h = 1; h <= runners; ++h) {
        const TrendRunner& r = trend.runners[static_cast<size_t>(h - 1)];
        g.SetText(h, 0, std::to_string(h));
        g.SetBackColour(h, 0, r.back);
        g.SetForeColour(h, 0, r.fore);
        // names may be shorter than the runners; the missing names stay blank.
        if (static_cast<size_t>(h - 1) < names.size()) {
            g.SetText(h, 1, names[static_cast<size_t>(h - 1)]);
        }
        for (int s = 0; s < snapshots; ++s) {
            const TrendPoint& p = trend.Point(static_cast<size_t>(s), h);
            if (!p.winOdds) {
                continue;
            }
            std::string text = TrendOddsText(*p.winOdds);
            if (p.marks & kTrendLateMoney) {
                text += kLateMoneyMark;
            }
            if (p.marks & kTrendOddsFall) {
                text += kOddsFallMark;
            }
            g.SetText(h, s + 2, std::move(text));
            // Colour compares only with the snapshot just before. After a gap there, or at the
            // first snapshot, the cell keeps the default colour.
            if (s > 0) {
                const TrendPoint& was = trend.Point(static_cast<size_t>(s - 1), h);
                if (was.winOdds && *p.winOdds < *was.winOdds) {
                    g.SetForeColour(h, s + 2, Colours::Blue);
                } else if (was.winOdds && *p.winOdds > *was.winOdds) {
                    g.SetForeColour(h, s + 2, Colours::Red);
                }
            }
        }
    }
    const int pool = runners + 1;
    g.SetText(pool, 1, "単勝売上(万円)");
    for (int s = 0; s < snapshots; ++s) {
        if (auto yen = trend.snapshots[static_cast<size_t>(s)].Pool(TrendPool::Win)) {
            // Yen are shown in ten thousands: 1,234,500,000 yen becomes 123450 before "#,##0"
            // formatting.
            g.SetText(pool, s + 2, FormatNumber(static_cast<double>(*yen) / 10000.0, "#,##0"));
        }
    }
    return g;
}

std::string TrendCsv(const OddsTrend& trend) {
    // Every row has six fields, with gaps left empty, so readers can split on commas. The snapshot
    // label is written as it stands.
    std::string csv = "time,runner,win_odds,popularity,implied_money,mark\n";
    for (size_t s = 0; s < trend.snapshots.size(); ++s) {
        const std::string label = trend.snapshots[s].Label(trend.raceKey);
        for (int h = 1; h <= trend.Runners(); ++h) {
            const TrendPoint& p = trend.Point(s, h);
            csv += label;
            csv += "," + std::to_string(h) + ",";
            if (p.winOdds) {
                csv += TrendOddsText(*p.winOdds);
            }
            csv += ",";
            if (p.popularity) {
                csv += std::to_string(*p.popularity);
            }
            csv += ",";
            if (p.money) {
                // Implied money is rounded to whole yen.
                csv += std::to_string(std::llround(*p.money));
            }
            csv += "," + MarkText(p.marks) + "\n";
        }
    }
    return csv;
}

} // namespace pw

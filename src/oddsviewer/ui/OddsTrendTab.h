#pragma once
// The odds viewer's "オッズ推移" page: the odds movement of the race shown.
// A line chart of every runner's win odds over the day's snapshots (odds on
// a logarithmic axis, each line in its bracket's colour with the horse
// number at its end, the late-money marks on it, a vertical line at the odds
// the viewer shows), the win pool as bars below, and beside them the table
// of the odds at every snapshot. A click on a time in the chart loads the
// viewer at that snapshot.
//
// The series is read off the window's thread, and only while the page is
// shown: a race picked with the page hidden is read when the page comes to
// the front. The rules (series, marks, table cells, tooltip, clicked time)
// live in oddsviewer/trend.

#include "controls/Grid.h"
#include "oddsviewer/SnapshotTime.h"
#include "oddsviewer/trend/OddsTrend.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;

namespace pw {
namespace ui {
class GridView;
}

class OddsTrendTab : public QWidget {
    Q_OBJECT
public:
    // What a click on a time in the chart asks the viewer to load.
    using TimeClicked = std::function<void(const OddsTimeChoice& choice)>;

    // iniPath: the settings file with the late-money thresholds.
    OddsTrendTab(std::string iniPath, TimeClicked timeClicked, QWidget* parent = nullptr);
    ~OddsTrendTab() override;

    // The race the viewer shows (race data folder ending "/", race key) at
    // its snapshot time (race year + month, day, hour, minute; "" the
    // latest). The series is read afresh (new snapshots may have come).
    void ShowRace(const std::string& denDir, const std::string& raceKey, const std::string& snapshotTime);

    // True once the series of the race asked for is drawn.
    bool Ready() const { return ready_; }
    const OddsTrend& Trend() const { return trend_; }
    // The minute the line of the odds shown stands at; nothing without one.
    std::optional<int> ShownMinute() const { return shownMinute_; }
    ui::GridView* Table() const { return table_; }
    QChartView* Chart() const { return view_; }
    // The point in the chart's widget of a time (minutes of the race day)
    // and odds (tenths).
    QPoint ChartPoint(int minute, int oddsTenths) const;

signals:
    // The series of a race has been drawn.
    void drawn();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Loaded;
    void Start();
    void Take(int generation, const std::shared_ptr<Loaded>& loaded);
    void Draw();
    void DrawShown();
    void Clicked(double msecs);
    void Hovered(int h, double msecs, bool on);
    double Msecs(int minute) const;
    int Minute(double msecs) const;

    class ClickableChartView;

    std::string iniPath_;
    TimeClicked timeClicked_;
    std::string denDir_;
    std::string raceKey_;
    std::string snapshotTime_;
    bool wanted_ = false; // a race to read when shown
    bool ready_ = false;
    int generation_ = 0;
    OddsTrend trend_;
    std::optional<int> shownMinute_;

    QLabel* message_ = nullptr;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLineSeries* shownLine_ = nullptr;
    ui::GridView* table_ = nullptr;
};

} // namespace pw

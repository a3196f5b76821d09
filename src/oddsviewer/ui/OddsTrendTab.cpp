/*
 * A tab that reads a race's odds movement off the window's thread, then shows it as a chart beside
 * a table. ShowRace records the request and raises generation_; reading starts only when the tab
 * is visible. The worker's result comes back on the window's thread, where Take drops it if a
 * newer request came in, then stores it and redraws. Draw rebuilds every axis and series, and
 * DrawShown marks the viewer's current snapshot time with a line and bold table cells. Clicks map
 * to the nearest snapshot and go to timeClicked_ as a time choice; hovering shows a runner's
 * tooltip.
 */
#include "oddsviewer/ui/OddsTrendTab.h"

#include "controls/ui/GridView.h"
#include "oddsviewer/trend/LateMoney.h"
#include "oddsviewer/trend/LateMoneySettings.h"
#include "oddsviewer/trend/TrendChart.h"
#include "oddsviewer/trend/TrendTable.h"
#include "prediction/NumberFormat.h"

#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPointer>
#include <QScatterSeries>
#include <QSplitter>
#include <QThreadPool>
#include <QTimeZone>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <exception>

namespace pw {
namespace {

// Passes the length explicitly, so the string_view needs no terminating null.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(const Colour& c) {
    return QColor(c.Red(), c.Green(), c.Blue());
}

// The plot's background: grey, so that the white and yellow brackets show.
const QColor kPlotBack(176, 176, 176);
// These three colours are also written into the legend's rich text, so the legend's swatches match
// the marks and the shown-time line.
const QColor kLateMoney(200, 0, 0);
const QColor kOddsFall(120, 0, 160);
const QColor kShownLine(0, 70, 0);
const QColor kPoolBars(70, 110, 170);

// Indexed by PlaceInBracket modulo 4, so a bracket's fifth runner reuses the solid line.
const Qt::PenStyle kBracketDashes[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};

// The odds axis is logarithmic: a point stands at the logarithm of its odds.
double OddsY(double odds) {
    return std::log10(odds);
}

// The int overload takes tenths: 123 gives log10(12.3), about 1.09. An int holding whole odds must
// not be passed here.
double OddsY(int tenths) {
    return OddsY(tenths / 10.0);
}

QString TickText(double odds) {
    // Four significant digits: 1.5 reads "1.5" and 100 reads "100".
    return QString::number(odds, 'g', 4);
}

} // namespace

// What the reading gives the window.
struct OddsTrendTab::Loaded {
    // Filled on the worker thread and handed to Take. error holds an exception's text, and the
    // trend is emptied when error is set.
    OddsTrend trend;
    Grid table;
    std::string error;
};

// A chart view that reports a click in its plot area as the time there.
class OddsTrendTab::ClickableChartView : public QChartView {
public:
    ClickableChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
        setRenderHint(QPainter::Antialiasing);
    }
    std::function<void(double msecs)> clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Maps the widget position into chart coordinates. Every series is attached to the time
        // axis, so the x of the first series' value is the clicked time in milliseconds.
        const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
        const QList<QAbstractSeries*> series = chart()->series();
        if (event->button() == Qt::LeftButton && clicked && !series.isEmpty() &&
            chart()->plotArea().contains(at)) {
            clicked(chart()->mapToValue(at, series.front()).x());
            event->accept();
            return;
        }
        // Other buttons and clicks outside the plot go to QChartView as usual.
        QChartView::mousePressEvent(event);
    }
};

OddsTrendTab::OddsTrendTab(std::string iniPath, TimeClicked timeClicked, QWidget* parent)
    : QWidget(parent), iniPath_(std::move(iniPath)), timeClicked_(std::move(timeClicked)) {
    setObjectName(QStringLiteral("OddsTrend"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);

    auto* top = new QHBoxLayout;
    auto* legend = new QLabel(this);
    legend->setObjectName(QStringLiteral("TrendLegend"));
    legend->setTextFormat(Qt::RichText);
    legend->setText(QStringLiteral("単勝オッズ（線は枠の色、端に馬番）　"
                                   "<span style='color:%1'>▲ 急な資金流入</span>　"
                                   "<span style='color:%2'>★ オッズ急落</span>　"
                                   "<span style='color:%3'>┃ 表示中のオッズ</span>　"
                                   "時刻のクリックでその時点のオッズを表示")
                        .arg(kLateMoney.name(), kOddsFall.name(), kShownLine.name()));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("TrendMessage"));
    top->addWidget(legend, 1);
    top->addWidget(message_);
    layout->addLayout(top);

    chart_ = new QChart;
    chart_->legend()->hide();
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    chart_->setPlotAreaBackgroundBrush(kPlotBack);
    chart_->setPlotAreaBackgroundVisible(true);
    auto* view = new ClickableChartView(chart_, this);
    // The lambda captures this; the view is a child of the tab.
    view->clicked = [this](double msecs) { Clicked(msecs); };
    view_ = view;
    view_->setObjectName(QStringLiteral("TrendChart"));

    table_ = new ui::GridView(this);
    table_->setObjectName(QStringLiteral("TrendGrid"));

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(view_);
    split->addWidget(table_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    // The splitter starts at 600 and 400 pixels; the stretch factors share any later resizing 3 to
    // 2.
    split->setSizes({600, 400});
    layout->addWidget(split, 1);
}

OddsTrendTab::~OddsTrendTab() = default;

void OddsTrendTab::ShowRace(const std::string& denDir, const std::string& raceKey,
                            const std::string& snapshotTime) {
    denDir_ = denDir;
    raceKey_ = raceKey;
    snapshotTime_ = snapshotTime;
    // wanted_ marks a read still to start; ready_ stays false until Take has drawn the new race.
    wanted_ = true;
    ready_ = false;
    ++generation_; // what is being read goes unused
    Start();
}

void OddsTrendTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A race asked for while the tab was hidden starts reading when it is first shown.
    Start();
}

void OddsTrendTab::Start() {
    if (!wanted_ || !isVisible()) {
        return;
    }
    // Cleared first, so further show events do not start a second read of the same request.
    wanted_ = false;
    message_->setText(QStringLiteral("読込中…"));
    const int generation = generation_;
    QPointer<OddsTrendTab> tab(this);
    // The lambda copies the folder, key and settings path, so the worker never reads members the
    // window thread may change. The QPointer lets the result be dropped if the tab is destroyed.
    QThreadPool::globalInstance()->start([tab, generation, denDir = denDir_, key = raceKey_, ini = iniPath_] {
        // A shared_ptr, so the result can be copied into the queued call.
        auto loaded = std::make_shared<Loaded>();
        try {
            loaded->trend = ReadOddsTrend(denDir, key);
            // Late-money marks are set on the series before the table is built, so the table's
            // marks match the chart's.
            MarkLateMoney(loaded->trend, ReadLateMoneyRules(ini));
            loaded->table = TrendGrid(loaded->trend, TrendRunnerNames(denDir, loaded->trend));
        } catch (const std::exception& e) {
            loaded->trend = OddsTrend{};
            loaded->error = e.what();
        }
        // Back on the window's thread, unless the window has gone.
        QMetaObject::invokeMethod(
            qApp,
            [tab, generation, loaded] {
                if (tab) {
                    tab->Take(generation, loaded);
                }
            },
            Qt::QueuedConnection);
    });
}

void OddsTrendTab::Take(int generation, const std::shared_ptr<Loaded>& loaded) {
    if (generation != generation_) {
        return; // another race was asked for meanwhile
    }
    trend_ = std::move(loaded->trend);
    // An empty series empties the table even if a grid was built for it.
    table_->grid() = trend_.Empty() ? Grid() : std::move(loaded->table);
    table_->Refresh();
    if (!loaded->error.empty()) {
        message_->setText(Q(loaded->error));
    } else if (trend_.Empty()) {
        message_->setText(QStringLiteral("このレースのオッズの履歴はありません"));
    } else {
        message_->clear();
    }
    Draw();
    ready_ = true;
    // ready_ becomes true and drawn is emitted only after the chart and table show the new series.
    emit drawn();
}

double OddsTrendTab::Msecs(int minute) const {
    // The race day of the series drawn (its key is 12 digits).
    const std::string& key = trend_.raceKey;
    // The key's digits are read as year, month and day, and midnight of that local date is the
    // zero. Minute 570 is 9:30 on the race day. A key of another length uses a fixed day, which
    // Minute shares, so the two stay inverse.
    const QDate day = key.size() == 12 ? QDate(std::stoi(key.substr(0, 4)), std::stoi(key.substr(4, 2)),
                                               std::stoi(key.substr(6, 2)))
                                       : QDate(2000, 1, 1);
    return static_cast<double>(QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch()) + minute * 60000.0;
}

int OddsTrendTab::Minute(double msecs) const {
    // Rounds to the nearest minute: 9:30:29 gives 570.
    return static_cast<int>(std::lround((msecs - Msecs(0)) / 60000.0));
}

void OddsTrendTab::Draw() {
    // Removing an axis gives its ownership back to the caller, so each removed axis is deleted.
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    // Reset before the empty check, so DrawShown and ChartPoint do nothing for an empty series.
    shownLine_ = nullptr;
    shownMinute_.reset();
    if (trend_.Empty()) {
        return;
    }

    // 0 means no odds found yet in this scan.
    int lowest = 0;
    int highest = 0;
    for (const TrendSnapshot& s : trend_.snapshots) {
        for (const TrendPoint& p : s.runners) {
            if (p.winOdds) {
                lowest = lowest == 0 ? *p.winOdds : std::min(lowest, *p.winOdds);
                highest = std::max(highest, *p.winOdds);
            }
        }
    }
    // No odds at all centres the axis on odds of 1.0.
    if (highest == 0) {
        lowest = 10;
        highest = 10;
    }
    const TrendTimeAxis span = TimeAxisOf(trend_.snapshots.front().minute, trend_.snapshots.back().minute);
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("hh:mm"));
    time->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(Msecs(span.first))),
                   QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(Msecs(span.last))));
    // One tick per step boundary: 540 to 1020 in steps of 60 gives 9 ticks.
    time->setTickCount((span.last - span.first) / span.step + 1);

    // The odds above, the pool bars in the lowest quarter below them.
    auto* odds = new QCategoryAxis;
    // The padding keeps lines off the plot's edges: lowest 15 tenths gives a floor of about 1.36
    // times.
    const double low = lowest / 10.0 / 1.1;
    const double high = highest / 10.0 * 1.15;
    // The range reaches a third of the odds' log span below low, which leaves the bottom quarter
    // of the height for the bars.
    odds->setRange(OddsY(low) - (OddsY(high) - OddsY(low)) / 3, OddsY(high));
    odds->setStartValue(odds->min());
    for (double tick : OddsAxisTicks(low, high)) {
        odds->append(TickText(tick), OddsY(tick));
    }
    odds->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    odds->setTitleText(QStringLiteral("単勝オッズ"));

    double most = 0;
    for (const TrendSnapshot& s : trend_.snapshots) {
        most = std::max(most, static_cast<double>(s.Pool(TrendPool::Win).value_or(0)) / 10000.0);
    }
    auto* pool = new QCategoryAxis;
    // The tallest bar reaches 22% of the height, inside that bottom quarter. With no pool the
    // range is 0 to 1 and there are no ticks.
    pool->setRange(0, most > 0 ? most / 0.22 : 1);
    pool->setStartValue(0);
    for (double tick : PoolAxisTicks(most)) {
        pool->append(Q(FormatNumber(tick, "#,##0")), tick);
    }
    pool->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    pool->setGridLineVisible(false);
    pool->setTitleText(QStringLiteral("単勝売上(万円)"));
    pool->setLabelsColor(kPoolBars);
    pool->setTitleBrush(kPoolBars);

    chart_->addAxis(time, Qt::AlignBottom);
    chart_->addAxis(odds, Qt::AlignLeft);
    chart_->addAxis(pool, Qt::AlignRight);

    // The win pool as bars, one per snapshot.
    int gap = 60;
    // The smallest positive spacing between snapshots, at most 60 minutes, sets the bar width.
    // Snapshots sharing a minute are not counted.
    for (size_t s = 1; s < trend_.snapshots.size(); ++s) {
        const int d = trend_.snapshots[s].minute - trend_.snapshots[s - 1].minute;
        if (d > 0) {
            gap = std::min(gap, d);
        }
    }
    // Each half-width is 0.35 of that gap and never under 0.2 minute, so neighbouring bars do not
    // touch. A 5-minute gap gives bars 3.5 minutes wide.
    const double half = std::max(0.2, gap * 0.35) * 60000.0;
    auto* upper = new QLineSeries;
    for (const TrendSnapshot& s : trend_.snapshots) {
        if (const auto yen = s.Pool(TrendPool::Win)) {
            const double x = Msecs(s.minute);
            const double v = static_cast<double>(*yen) / 10000.0;
            // Up, across and down for each bar, so one line traces every bar. Without a lower
            // series, the area series fills from it down to zero.
            upper->append({{x - half, 0}, {x - half, v}, {x + half, v}, {x + half, 0}});
        }
    }
    auto* bars = new QAreaSeries(upper);
    bars->setName(QStringLiteral("単勝売上"));
    bars->setBrush(kPoolBars);
    bars->setPen(Qt::NoPen);
    chart_->addSeries(bars);
    bars->attachAxis(time);
    bars->attachAxis(pool);

    // Every odds line and mark shares the time and odds axes.
    auto add = [&](QAbstractSeries* series) {
        chart_->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(odds);
    };
    // The marks of all runners are gathered into these two scatter series, which are added after
    // the lines.
    auto* lateMoney = new QScatterSeries;
    lateMoney->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    lateMoney->setMarkerSize(13);
    lateMoney->setColor(kLateMoney);
    lateMoney->setBorderColor(Qt::white);
    auto* oddsFall = new QScatterSeries;
    oddsFall->setMarkerShape(QScatterSeries::MarkerShapeStar);
    oddsFall->setMarkerSize(17);
    oddsFall->setColor(kOddsFall);
    oddsFall->setBorderColor(Qt::white);

    for (int h = 1; h <= trend_.Runners(); ++h) {
        const TrendRunner& runner = trend_.runners[static_cast<size_t>(h - 1)];
        QPen pen(ToQColor(runner.back), 2);
        pen.setStyle(kBracketDashes[PlaceInBracket(trend_, h) % 4]);
        QLineSeries* line = nullptr;
        std::optional<QPointF> end;
        for (size_t s = 0; s < trend_.snapshots.size(); ++s) {
            const TrendPoint& p = trend_.Point(s, h);
            if (!p.winOdds) {
                // A gap starts a new series at the next odds, so no line bridges a missing value.
                line = nullptr; // a gap breaks the line
                continue;
            }
            const QPointF point(Msecs(trend_.snapshots[s].minute), OddsY(*p.winOdds));
            if (!line) {
                line = new QLineSeries;
                line->setName(QString::number(h));
                line->setPen(pen);
                add(line);
                // Each segment reports its own runner number, so hovering anywhere on it gives
                // that runner's tooltip.
                connect(line, &QLineSeries::hovered, this,
                        [this, h](const QPointF& at, bool on) { Hovered(h, at.x(), on); });
            }
            line->append(point);
            end = point;
            if (p.marks & kTrendLateMoney) {
                lateMoney->append(point);
            }
            if (p.marks & kTrendOddsFall) {
                oddsFall->append(point);
            }
        }
        // end is the runner's last odds, so the number label sits at the right end of its line.
        if (end) {
            // The horse number at the end of its line, on its bracket colour.
            auto* label = new QScatterSeries;
            label->setName(QString::number(h));
            label->setMarkerSize(9);
            label->setColor(ToQColor(runner.back));
            label->setBorderColor(Qt::black);
            label->append(*end);
            label->setPointLabelsFormat(QString::number(h));
            label->setPointLabelsVisible(true);
            label->setPointLabelsClipping(false);
            label->setPointLabelsColor(Qt::black);
            QFont font = label->pointLabelsFont();
            font.setBold(true);
            label->setPointLabelsFont(font);
            add(label);
            connect(label, &QScatterSeries::hovered, this,
                    [this, h](const QPointF& at, bool on) { Hovered(h, at.x(), on); });
        }
    }
    // Series added later are drawn above earlier ones.
    for (QScatterSeries* marks : {oddsFall, lateMoney}) { // late money on top
        add(marks);
        connect(marks, &QScatterSeries::hovered, this, [this](const QPointF& at, bool on) {
            // The runner of a mark: the one with those odds at that time.
            const auto s = NearestSnapshot(trend_, Minute(at.x()));
            for (int h = 1; s && h <= trend_.Runners(); ++h) {
                const TrendPoint& p = trend_.Point(*s, h);
                if (p.winOdds && std::abs(OddsY(*p.winOdds) - at.y()) < 1e-6) {
                    Hovered(h, at.x(), on);
                    return;
                }
            }
        });
    }
    // Added on the odds axis, so DrawShown can span that axis's range.
    shownLine_ = new QLineSeries;
    shownLine_->setName(QStringLiteral("表示中のオッズ"));
    QPen shownPen(kShownLine, 2);
    shownPen.setStyle(Qt::DashLine);
    shownLine_->setPen(shownPen);
    add(shownLine_);

    DrawShown();
}

void OddsTrendTab::DrawShown() {
    if (!shownLine_) {
        return;
    }
    // Uses snapshotTime_ as stored by ShowRace. A time that cannot be read leaves the line empty.
    shownMinute_ = pw::ShownMinute(trend_, snapshotTime_);
    shownLine_->clear();
    if (shownMinute_) {
        // add attached the time axis and then the odds axis, so the last attached axis is the odds
        // axis. QCategoryAxis derives from QValueAxis.
        auto* odds = static_cast<QValueAxis*>(shownLine_->attachedAxes().back());
        const double x = Msecs(*shownMinute_);
        shownLine_->append({{x, odds->min()}, {x, odds->max()}});
    }
    // The odds shown in bold in the table.
    const auto shown = ShownSnapshot(trend_, snapshotTime_);
    Grid& table = table_->grid();
    for (int r = table.FixedRows(); r < table.Rows(); ++r) {
        for (int c = 2; c < table.Cols(); ++c) {
            // Only the shown snapshot's column, at s + 2, is bold; all others are cleared.
            table.SetBold(r, c, shown && c == static_cast<int>(*shown) + 2);
        }
    }
    table_->Refresh();
}

QPoint OddsTrendTab::ChartPoint(int minute, int oddsTenths) const {
    if (!shownLine_) {
        return {};
    }
    // Maps through shownLine_ because it uses the odds and time axes. Before any drawing the
    // result is a default point.
    const QPointF at = chart_->mapToPosition(QPointF(Msecs(minute), OddsY(oddsTenths)), shownLine_);
    return view_->mapFromScene(chart_->mapToScene(at));
}

void OddsTrendTab::Clicked(double msecs) {
    const auto s = NearestSnapshot(trend_, Minute(msecs));
    if (!s || !timeClicked_) {
        return;
    }
    // A snapshot announced on another day than the race's gives no choice, so clicking it does
    // nothing.
    if (const auto choice = SnapshotChoice(trend_, *s)) {
        timeClicked_(*choice);
    }
}

void OddsTrendTab::Hovered(int h, double msecs, bool on) {
    const auto s = NearestSnapshot(trend_, Minute(msecs));
    // Leaving a series, or an empty series, hides the tooltip.
    if (!on || !s) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), Q(TrendTooltip(trend_, *s, h)), view_);
}

} // namespace pw

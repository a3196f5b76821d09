// The payout list window on the offscreen platform: year box and buttons,
// the day list of the JRA tracks, the grid of a day, printing.

#include "betting/BettingFixtures.h"
#include "betting/ui/frmPay.h"
#include "controls/ui/Fonts.h"
#include "controls/ui/GridView.h"
#include "records/layout/RecordBuilder.h"
#include "shell/GlobalState.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <filesystem>

using namespace pw;

// Each slot gets a fresh temporary home, with five payout records written by init.
class PayWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDir> home_;
    GlobalState state_;
    test::RecordedMessages messages_;

    // Writes one HR payout file from a 12-digit key read as year, month-day, track code and race:
    // "200805240501" gives 2008, 524, 5 and 1. Every record pays 350 on 単勝 7.
    void Payout(const std::string& key) {
        RecordBuilder hr("HR");
        hr.SetNum("開催年", std::stoi(key.substr(0, 4))).SetNum("開催月日", std::stoi(key.substr(4, 4)));
        hr.SetNum("競馬場コード", std::stoi(key.substr(8, 2)))
            .SetNum("レース番号", std::stoi(key.substr(10, 2)));
        hr.SetNum("単勝払戻.馬番", 7, 1).SetNum("単勝払戻.払戻金", 350, 1);
        test::WriteBytes(state_.DenDir + "HR" + key + ".txt", hr.Line());
    }

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void init() {
        home_ = std::make_unique<test::TempDir>();
        state_ = StartSession(home_->path().string());
        std::filesystem::create_directories(state_.DenDir);
        // These are three races on 2008-05-24 at two tracks, one race on 2008-05-25 at track 30,
        // and one race on 2007-12-28.
        for (const char* key :
             {"200805240501", "200805240502", "200805240801", "200805253001", "200712280601"}) {
            Payout(key);
        }
    }

    void yearsDaysAndTheGrid() {
        QImage printedPicture;
        QString printedTitle;
        // The callback captures the printed picture and title instead of printing.
        frmPay w(state_, messages_, [&](const QImage& picture, const QString& title) {
            printedPicture = picture;
            printedTitle = title;
        });
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("払戻 確定情報"));
        QCOMPARE(w.yearBox()->text(), QString::number(QDate::currentDate().year()));
        w.yearBox()->setText(QStringLiteral("2008"));
        // Setting the text reloads the days at once; 20080525 has only its track-30 race.
        QCOMPARE(w.dayList()->count(), 1); // the local track's day is not listed
        QCOMPARE(w.dayList()->item(0)->text(), QStringLiteral("20080524"));
        w.yearBox()->setText(QStringLiteral("1985"));
        QCOMPARE(w.dayList()->count(), 1); // below 1986: unchanged
        w.yearBox()->setText(QStringLiteral("2008"));
        // Stepping moves the box text by one year and reloads the days.
        w.StepYear(-1);
        QCOMPARE(w.yearBox()->text(), QStringLiteral("2007"));
        QCOMPARE(w.dayList()->item(0)->text(), QStringLiteral("20071228"));
        w.StepYear(1);
        w.StepYear(1);
        QCOMPARE(w.yearBox()->text(), QStringLiteral("2009"));
        QCOMPARE(w.dayList()->count(), 0);
        w.StepYear(-1);

        // Day 0 of 2008 gives a grid of a header row plus three rows per race, with tracks in code
        // order, so rows 1, 4 and 7 start the three races.
        w.ChooseDay(0);
        const Grid& g = w.grid()->grid();
        QCOMPARE(g.Rows(), 10);
        QCOMPARE(g.Text(1, 0), std::string("東京01R"));
        QCOMPARE(g.Text(4, 0), std::string("東京02R"));
        QCOMPARE(g.Text(7, 0), std::string("京都01R"));
        // The second race's rows are shaded pale cyan and the third's are white.
        QCOMPARE(g.BackColour(4, 5), Colours::PaleCyan);
        QCOMPARE(g.BackColour(7, 5), Colours::White);
        // The view shows what the grid holds.
        QCOMPARE(w.grid()->model().rowCount(), 9);
        // PrintGrid passes an image of the grid, titled with the chosen day, to the callback.
        w.PrintGrid();
        QCOMPARE(printedTitle, QStringLiteral("20080524"));
        QVERIFY(printedPicture.width() > 500);
    }

    void closingKeepsThePlace() {
        {
            frmPay w(state_, messages_);
            w.show();
            w.close();
        }
        const std::string ini = test::ReadBytes(state_.IniPath);
        // Closing stores the window position under PayTop and PayLeft in the session ini.
        QVERIFY(ini.find("PayTop=") != std::string::npos);
        QVERIFY(ini.find("PayLeft=") != std::string::npos);
    }
};

QTEST_MAIN(PayWindowTest)

#include "PayWindowTest.moc"

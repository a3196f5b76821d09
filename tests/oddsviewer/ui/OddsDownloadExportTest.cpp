// The odds viewer's download button ends with the SQLite export the
// settings file names (Option/exportSqlite): the race's new odds snapshots
// are in the database.

#include "export/SqliteDatabase.h"
#include "oddsviewer/ui/ViewerTestSupport.h"
#include "shell/GlobalState.h"
#include "shell/Profile.h"

#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

using namespace pw;
using namespace pw::test;

class OddsDownloadExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TempDir> tmp_;
    std::string home_;

private slots:
    void initTestCase() {
        tmp_ = std::make_unique<TempDir>();
        home_ = DownloadSampleHome(*tmp_);
    }

    void theDownloadButtonEndsWithTheExport() {
        GlobalState state = StartSession(home_);
        WriteIni(state.IniPath, SectionOption, "exportSqlite", "odds.sqlite");
        CountedMessages messages;
        frmODDS w(state, OddsViewerHooks{&messages, nullptr, nullptr});
        w.show();
        PickRace(w);
        // Command1_3 is the download button, and the download's last step is the export.
        Child<QPushButton>(w, "Command1_3")->click();
        // No message box may appear, so a failed download or export fails the test here.
        QCOMPARE(messages.shown, 0);
        const std::string db = home_ + "/odds.sqlite";
        QVERIFY(std::filesystem::exists(db));
        SqliteDatabase read(db, false);
        // Exactly one trifecta snapshot row must exist for this race, so one download adds one
        // snapshot.
        QCOMPARE(read.QueryInteger("SELECT count(*) FROM odds_snapshots WHERE race_id = '" + kRaceKey +
                                   "' AND odds_type = 'trifecta'"),
                 int64_t(1));
        // More than 100 trifecta combination rows must have been written for this race.
        QVERIFY(read.QueryInteger("SELECT count(*) FROM odds_trifecta WHERE race_id = '" + kRaceKey + "'") >
                100);
    }
};

QTEST_MAIN(OddsDownloadExportTest)
#include "OddsDownloadExportTest.moc"

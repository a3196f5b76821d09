// The main window's downloads end with the SQLite export the settings file
// names (Option/exportSqlite); other commands and a window without the key
// export nothing, and a failed export is reported.

#include "betting/BetList.h"
#include "controls/ui/StatusBarWidget.h"
#include "export/SqliteDatabase.h"
#include "jvlink/SourceJvLink.h"
#include "shell/GlobalState.h"
#include "shell/Profile.h"
#include "shell/ui/MainWindow.h"
#include "support/TestSupport.h"

#include <QTest>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using namespace pw;

namespace {

// Records every shown text and counts those shown with the error icon; Ask declines every question
// by returning false.
class TestMessages : public Messages {
public:
    void Show(std::string_view text, MessageIcon icon) override {
        shown.emplace_back(text);
        // The comparison adds 1 for each message shown with MessageIcon::Error and 0 for any other
        // icon.
        errors += icon == MessageIcon::Error;
    }
    bool Ask(std::string_view) override { return false; }
    std::vector<std::string> shown;
    int errors = 0;
};

// A main window over a copy of the prepared home.
struct Window {
    // Each window runs over its own copy of the prepared home, so the settings key and export file
    // it writes never reach the shared template or another test.
    explicit Window(const fs::path& templateHome, const std::string& exportSqlite) {
        fs::copy(templateHome, dir.path(), fs::copy_options::recursive);
        state = StartSession(dir.path().string());
        // An empty name writes no key at all, which is the case withoutTheKeyNothingIsExported
        // checks.
        if (!exportSqlite.empty()) {
            WriteIni(state.IniPath, SectionOption, "exportSqlite", exportSqlite);
        }
        jv = OpenJvLink(state.Home);
        MainWindowHooks hooks;
        hooks.messages = &messages;
        hooks.exit = [](int) {};
        hooks.jvLinkSettings = [] { return false; };
        // The window is declared last among the members, so it is destroyed before the bet list,
        // the JvLink and the GlobalState it was built from.
        bets = std::make_unique<BetList>(state.AppSettings.Money);
        window = std::make_unique<MainWindow>(state, *jv, *bets, hooks);
        window->Start();
    }
    QString Panel4() const { return window->statusBarWidget()->PanelText(4); }

    test::TempDir dir;
    GlobalState state;
    std::unique_ptr<JvLink> jv;
    std::unique_ptr<BetList> bets;
    TestMessages messages;
    std::unique_ptr<MainWindow> window;
};

} // namespace

class ExportAfterDownloadTest : public QObject {
    Q_OBJECT
private:
    test::TempDir prepared_;
    fs::path home_;

private slots:
    // Builds the sample source and a home that points at it, once for the whole class; every test
    // then copies that home.
    void initTestCase() {
        home_ = prepared_.path() / "home";
        std::string home = home_.string();
        std::string source = (prepared_.path() / "source").string();
        QCOMPARE(test::RunCli({"sample", source}).status, 0);
        QCOMPARE(test::RunCli({"--home", home, "jvlink", "source", source}).status, 0);
    }

    void aDownloadEndsWithTheExport() {
        Window w(home_, "race.sqlite");
        const fs::path db = fs::path(w.state.Home) / "race.sqlite";
        // Predict downloads nothing, so the file must still be missing; only the download commands
        // end with the export.
        w.window->Predict(1); // no download: no export
        QVERIFY(!fs::exists(db));
        w.window->FetchResults();
        QVERIFY(fs::exists(db));
        QVERIFY2(w.Panel4().startsWith(QString::fromUtf8("SQLite出力終了 (")), qPrintable(w.Panel4()));
        QVERIFY(w.messages.shown.empty());
        // The sample's results download fills 72 rows in the races table.
        QCOMPARE(SqliteDatabase(db.string(), false).QueryInteger("SELECT count(*) FROM races"), int64_t(72));
        // The week's downloads end with it too.
        w.window->ThisWeekRaceInfo(std::chrono::Monday);
        // The week's download exports again into the same file, so the runners table now holds
        // more than 1000 rows.
        QVERIFY(SqliteDatabase(db.string(), false).QueryInteger("SELECT count(*) FROM runners") > 1000);
        QVERIFY(w.window->tabs()->isEnabled());
    }

    void withoutTheKeyNothingIsExported() {
        Window w(home_, "");
        w.window->FetchResults();
        QCOMPARE(w.Panel4(), QString());
        for (const auto& entry : fs::directory_iterator(w.state.Home)) {
            QVERIFY2(entry.path().extension() != ".sqlite", entry.path().c_str());
        }
    }

    // The export target is an existing text file, so the export must fail once with an error
    // message and leave the file's bytes as they were.
    void aFailedExportIsReported() {
        Window w(home_, "notes.txt");
        test::WriteBytes(fs::path(w.state.Home) / "notes.txt", "my notes\n");
        w.window->FetchResults();
        QCOMPARE(w.messages.errors, 1);
        QVERIFY2(w.messages.shown.back().starts_with("SQLite出力エラー: ") &&
                     w.messages.shown.back().ends_with(
                         "notes.txt is not an SQLite database; it was left unchanged"),
                 w.messages.shown.back().c_str());
        QCOMPARE(test::ReadBytes(fs::path(w.state.Home) / "notes.txt"), std::string("my notes\n"));
        // The window is unlocked again after the failure.
        QVERIFY(w.window->tabs()->isEnabled());
    }
};

QTEST_MAIN(ExportAfterDownloadTest)
#include "ExportAfterDownloadTest.moc"

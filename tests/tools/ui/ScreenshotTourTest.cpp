// The screenshot tour on the offscreen platform: it starts the windows as the
// desktop program does, and a start that went wrong ends it with a failure
// instead of pictures.

#include "support/TestSupport.h"

#include <QProcess>
#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;

class ScreenshotTourTest : public QObject {
    Q_OBJECT

    // Runs the tour with the arguments; its exit code and stderr.
    static std::pair<int, QString> Run(const QStringList& args) {
        QProcess program;
        program.start(PW_SCREENSHOTS, args);
        const bool finished = program.waitForFinished(30000);
        if (!finished) {
            program.kill();
            program.waitForFinished(10000);
        }
        return {finished ? program.exitCode() : -1, QString::fromUtf8(program.readAllStandardError())};
    }

private slots:
    // A start-up that would wait for the user (here JV-Link's settings
    // dialog of a new home) is printed and ends the tour with a failure,
    // without pictures.
    void aStartUpErrorEndsTheTour() {
        pw::test::TempDir dir;
        const fs::path home = dir.path() / "home";
        const fs::path shots = dir.path() / "shots";
        const auto [code, err] =
            Run({"--home", QString::fromStdString(home.string()), QString::fromStdString(shots.string())});
        QCOMPARE(code, 1);
        QVERIFY2(err.contains(QStringLiteral("JV-Link")), qPrintable(err));
        QVERIFY(!fs::exists(shots / "main-race.png"));
    }

    // Without an output folder, or with an unknown option, the tour says how
    // to call it and starts nothing.
    void wrongArgumentsShowTheUsage() {
        pw::test::TempDir dir;
        const QString home = QString::fromStdString((dir.path() / "home").string());
        for (const QStringList& args :
             {QStringList{"--home", home}, QStringList{"--home", home, "--x", "out"},
              QStringList{"--home", home, "a", "b"}}) {
            const auto [code, err] = Run(args);
            QCOMPARE(code, 2);
            QVERIFY2(err.contains(QStringLiteral("usage: pursewright-screenshots")), qPrintable(err));
        }
        QVERIFY(!fs::exists(dir.path() / "home"));
    }
};

QTEST_MAIN(ScreenshotTourTest)
#include "ScreenshotTourTest.moc"

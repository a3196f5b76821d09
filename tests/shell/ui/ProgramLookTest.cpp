// Qt's own texts in Japanese whatever the locale, and the program's icon on
// every window.

#include "shell/ui/ProgramLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace pw;

namespace {

// A button's text without its mnemonic: "はい(&Y)" reads "はい".
QString Plain(QString text) {
    // The first alternative removes a "(&Y)" suffix and the second a lone "&", so "はい(&Y)" reads
    // "はい" and "&Yes" reads "Yes".
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&"));
    return text.remove(mnemonic);
}

} // namespace

class ProgramLookTest : public QObject {
    Q_OBJECT
private slots:
    void yesNoReadsJapanese() {
        // The look is installed before the box is built, so its buttons take their texts from it.
        InstallProgramLook();
        QMessageBox box(QMessageBox::Question, QStringLiteral("Pursewright"),
                        QStringLiteral("ファイルを削除しますか"), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(Plain(box.button(QMessageBox::Yes)->text()), QStringLiteral("はい"));
        QCOMPARE(Plain(box.button(QMessageBox::No)->text()), QStringLiteral("いいえ"));
    }

    // The same in a program started with each language setting.
    void yesNoReadsJapaneseWhateverTheLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::newRow("Japanese") << "ja_JP.UTF-8";
        QTest::newRow("unset") << "";
        QTest::newRow("C") << "C";
        QTest::newRow("POSIX") << "POSIX";
        QTest::newRow("English") << "en_US.UTF-8";
    }
    void yesNoReadsJapaneseWhateverTheLanguage() {
        QFETCH(QString, lang);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // All four variables are removed first, so none inherited from the parent can override
        // LANG. The "unset" row leaves them all absent.
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            env.remove(QString::fromLatin1(name));
        }
        if (!lang.isEmpty()) {
            env.insert(QStringLiteral("LANG"), lang);
        }
        // The offscreen platform lets the child build its widgets without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(env);
        // Passing the slot name runs only yesNoReadsJapanese in the child. Its output appears in
        // the failure message if it fails.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("yesNoReadsJapanese")});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardOutput().constData());
    }

    void windowsCarryTheProgramIcon() {
        InstallProgramLook();
        const QIcon icon = ProgramIcon();
        QVERIFY(!icon.isNull());
        // The program icon is expected to come in three sizes.
        QCOMPARE(icon.availableSizes().size(), qsizetype(3));
        QMainWindow window;
        QVERIFY(!window.windowIcon().isNull());
        // An equal cacheKey shows the window takes the application-wide icon set by
        // InstallProgramLook, not a copy of its own.
        QCOMPARE(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
        QCOMPARE(window.windowIcon().pixmap(48).toImage(), icon.pixmap(48).toImage());
    }
};

QTEST_MAIN(ProgramLookTest)
#include "ProgramLookTest.moc"

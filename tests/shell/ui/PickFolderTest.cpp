// The folder picker: the system folder dialog titled with the prompt, opened
// at the initial folder; the chosen folder ends with "/", cancelling gives "".

#include "shell/ui/PickFolder.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <functional>

namespace pw {

namespace {

// Runs act on the folder dialog once it is shown.
void OnDialog(std::function<void(QFileDialog*)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(dialog);
    });
}

} // namespace

class PickFolderTest : public QObject {
    Q_OBJECT
private slots:
    void chosenFolderEndsWithASlash() {
        test::TempDir dir;
        std::filesystem::create_directories(dir.path() / "DEN");
        const QString start = QString::fromStdString((dir.path() / "DEN").string());
        QString title;
        QString opened;
        OnDialog([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            opened = dialog->directory().absolutePath();
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const std::string picked =
            PickFolder("レースデータフォルダを選択してください。", start.toStdString());
        QCOMPARE(title, QStringLiteral("レースデータフォルダを選択してください。"));
        QCOMPARE(opened, start);
        QCOMPARE(picked, start.toStdString() + "/");
    }

    void emptyPromptGetsTheStandardTitleAndCancelGivesNothing() {
        QString title;
        OnDialog([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            dialog->reject();
        });
        QCOMPARE(PickFolder("", ""), std::string());
        QCOMPARE(title, QStringLiteral("フォルダを選択して下さい。"));
    }
};

} // namespace pw

QTEST_MAIN(pw::PickFolderTest)
#include "PickFolderTest.moc"

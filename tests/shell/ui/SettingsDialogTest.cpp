// The settings dialog "初期設定": rows from the settings, "参照" through the
// folder picker, "OK" asking before creating a missing folder, "ｷｬﾝｾﾙ".

#include "shell/ui/SettingsDialog.h"
#include "controls/ui/Fonts.h"
#include "shell/Profile.h"
#include "shell/SettingsDialogRules.h"
#include "shell/ui/StandInSettingsDialog.h"

#include "jvlink/StandInSettings.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <vector>

namespace pw {

namespace {

// A Messages that records every shown and asked text in order. Every Ask returns the answer given
// to the constructor.
class Answering : public Messages {
public:
    explicit Answering(bool answer) : answer_(answer) {}
    void Show(std::string_view text, MessageIcon) override { shown.emplace_back(text); }
    bool Ask(std::string_view text) override {
        asked.emplace_back(text);
        return answer_;
    }
    std::vector<std::string> shown;
    std::vector<std::string> asked;

private:
    bool answer_;
};

// Records what the picker was asked and answers with one folder.
struct Picker {
    std::string answer;
    std::vector<std::pair<std::string, std::string>> calls;
    // The returned function reaches answer and calls through the captured pointer. A later change
    // to answer therefore holds for the next click, as the cancel and "/" cases below use.
    FolderPicker Get() {
        return [this](const std::string& prompt, const std::string& initial) {
            calls.emplace_back(prompt, initial);
            return answer;
        };
    }
};

// Saves a screenshot only when PW_UI_PNG_DIR is set; the result never depends on it.
void SaveShot(QWidget& widget, const QString& name) {
    const QString dir = qEnvironmentVariable("PW_UI_PNG_DIR");
    if (!dir.isEmpty()) {
        widget.grab().save(QDir(dir).filePath(name));
    }
}

// Turns a name under the temporary folder into a folder path ending in "/", so "race/data" gives
// "<tmp>/race/data/".
std::string Folder(const test::TempDir& dir, const char* name) {
    return (dir.path() / name).string() + "/";
}

} // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    // The session is started in a fresh folder, so every row shows that session's saved folder, in
    // the order of FolderRowCaptions.
    void showsTheFiveRows() {
        test::TempDir dir;
        GlobalState state = StartSession(dir.path().string());
        Answering messages(true);
        SettingsDialog dialog(state, messages);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        SaveShot(dialog, QStringLiteral("settings-dialog.png"));

        QCOMPARE(dialog.windowTitle(), QStringLiteral("初期設定"));
        const auto frames = dialog.findChildren<QGroupBox*>();
        QCOMPARE(frames.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(frames[i]->title().toStdString(), std::string(FolderRowCaptions[i]));
            QCOMPARE(dialog.FolderBox(i)->text().toStdString(), state.AppSettings.Folder[i]);
            QCOMPARE(dialog.BrowseButton(i)->text(), QStringLiteral("参照"));
        }
        // 5295 twips at 15 twips per pixel (1440 per inch at 96 dpi) is 353 pixels.
        QCOMPARE(dialog.FolderBox(0)->width(), 353); // 5295 twips
        QCOMPARE(dialog.OkButton()->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.CancelButton()->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    }

    void browseReplacesTheRowOrLeavesItOnCancel() {
        test::TempDir dir;
        GlobalState state = StartSession(dir.path().string());
        Answering messages(true);
        Picker picker;
        SettingsDialog dialog(state, messages, picker.Get());
        // Typed text that was never saved, so the check below shows the picker starts from the
        // saved folder instead.
        dialog.FolderBox(1)->setText(QStringLiteral("/typed/but/not/saved/"));

        picker.answer = "/chosen/txt/";
        QTest::mouseClick(dialog.BrowseButton(1), Qt::LeftButton);
        QCOMPARE(picker.calls.size(), size_t(1));
        QCOMPARE(picker.calls[0].first, std::string(FolderRowPrompts[1]));
        // The picker starts at the saved folder, not the text box, without its "/".
        QCOMPARE(picker.calls[0].second, dir.path().string() + "/TXT");
        QCOMPARE(dialog.FolderBox(1)->text(), QStringLiteral("/chosen/txt/"));

        // An empty answer (cancel) and "/" (the root) both leave the row as it was.
        picker.answer = "";
        QTest::mouseClick(dialog.BrowseButton(1), Qt::LeftButton);
        QCOMPARE(dialog.FolderBox(1)->text(), QStringLiteral("/chosen/txt/"));
        picker.answer = "/";
        QTest::mouseClick(dialog.BrowseButton(1), Qt::LeftButton);
        QCOMPARE(dialog.FolderBox(1)->text(), QStringLiteral("/chosen/txt/"));
    }

    void okAfterYesCreatesTheMissingFolder() {
        test::TempDir dir;
        GlobalState state = StartSession(dir.path().string());
        // Every default folder exists, so the one new folder is the only missing one and exactly
        // one question is asked.
        for (const std::string& folder : state.AppSettings.Folder) {
            std::filesystem::create_directories(folder);
        }
        const std::string missing = Folder(dir, "race/data");
        Answering yes(true);
        SettingsDialog dialog(state, yes);
        dialog.FolderBox(0)->setText(
            QString::fromStdString(Folder(dir, "race/data").substr(0, missing.size() - 1)));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(yes.asked.size(), size_t(1));
        QCOMPARE(yes.asked[0], CreateFolderQuestion(missing));
        QVERIFY(std::filesystem::is_directory(missing));
        QCOMPARE(state.DenDir, missing);
        // Saving writes the new folder under key DenDir of section "Dir Directory" in the ini
        // file.
        QCOMPARE(ReadIni(state.IniPath, "Dir Directory", "DenDir"), missing);
    }

    void okAfterNoKeepsTheDefaultFolder() {
        test::TempDir dir;
        GlobalState state = StartSession(dir.path().string());
        for (const std::string& folder : state.AppSettings.Folder) {
            std::filesystem::create_directories(folder);
        }
        const std::string missing = Folder(dir, "logs");
        Answering no(false);
        SettingsDialog dialog(state, no);
        dialog.FolderBox(4)->setText(QString::fromStdString(missing));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);

        QCOMPARE(no.asked.size(), size_t(1));
        // Answering no creates nothing and keeps the default LOG folder in both the state and the
        // settings. It writes no LogDir key, and DenDir is untouched.
        QVERIFY(!std::filesystem::exists(missing));
        // The default folder, not an empty one that would name the root.
        QCOMPARE(state.LogDir, Folder(dir, "LOG"));
        QCOMPARE(state.AppSettings.Folder[4], Folder(dir, "LOG"));
        QCOMPARE(ReadIni(state.IniPath, "Dir Directory", "LogDir"), std::string());
        QCOMPARE(state.DenDir, Folder(dir, "DEN"));
    }

    void cancelChangesNothing() {
        test::TempDir dir;
        GlobalState state = StartSession(dir.path().string());
        // The ini bytes are kept to show that cancelling writes nothing, not even the same
        // content.
        const std::string before = test::ReadBytes(state.IniPath);
        Answering yes(true);
        SettingsDialog dialog(state, yes);
        dialog.FolderBox(0)->setText(QStringLiteral("/elsewhere"));
        QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(yes.asked.empty());
        QCOMPARE(state.DenDir, Folder(dir, "DEN"));
        QCOMPARE(test::ReadBytes(state.IniPath), before);
    }

    // Both boxes start at the defaults for home. Browsing puts the picked folder in the box
    // without its trailing "/". OK creates the save folder, because yes is answered, and writes
    // both paths, again without "/".
    void standInDialogWritesItsOwnSettings() {
        test::TempDir dir;
        const std::string home = dir.path().string();
        std::filesystem::create_directories(dir.path() / "source");
        Answering yes(true);
        Picker picker;
        picker.answer = Folder(dir, "source");
        StandInSettingsDialog dialog(home, yes, picker.Get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        SaveShot(dialog, QStringLiteral("standin-dialog.png"));
        QCOMPARE(dialog.SourceBox()->text().toStdString(), DefaultSourceFolder(home));
        QCOMPARE(dialog.SaveBox()->text().toStdString(), DefaultSaveFolder(home));

        // The first button labelled "参照" is taken as the source row's browse button, so that row
        // is expected to come first in findChildren order.
        const auto buttons = dialog.findChildren<QPushButton*>();
        QPushButton* browseSource = nullptr;
        for (QPushButton* b : buttons) {
            if (b->text() == QStringLiteral("参照")) {
                browseSource = b;
                break;
            }
        }
        QVERIFY(browseSource);
        QTest::mouseClick(browseSource, Qt::LeftButton);
        QCOMPARE(dialog.SourceBox()->text().toStdString(), (dir.path() / "source").string());
        dialog.SaveBox()->setText(QString::fromStdString(Folder(dir, "save/here")));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(yes.shown.empty());
        const StandInSettings settings = ReadStandInSettings(home);
        QCOMPARE(settings.source, (dir.path() / "source").string());
        QCOMPARE(settings.save, (dir.path() / "save/here").string());
        QVERIFY(std::filesystem::is_directory(settings.save));
    }

    void standInDialogKeepsAnEmptyFolderOut() {
        test::TempDir dir;
        Answering yes(true);
        StandInSettingsDialog dialog(dir.path().string(), yes, Picker().Get());
        dialog.SourceBox()->setText(QStringLiteral("  "));
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QCOMPARE(yes.shown.size(), size_t(1));
        QVERIFY(!std::filesystem::exists(StandInIniPath(dir.path().string())));
    }
};

} // namespace pw

QTEST_MAIN(pw::SettingsDialogTest)
#include "SettingsDialogTest.moc"

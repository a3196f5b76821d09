// The note-bet window on the offscreen platform: logs of a year, votes of a
// log, the report of a vote and its file, editing bet files.

#include "betting/BettingFixtures.h"
#include "betting/ui/frmNote.h"
#include "controls/ui/Fonts.h"
#include "records/layout/RecordBuilder.h"
#include "shell/GlobalState.h"
#include "support/TestSupport.h"
#include "text/FixedText.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <filesystem>

using namespace pw;

// Each slot starts from a fresh temporary home and session built in init, so files one test writes
// never reach the next.
class NoteWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDir> home_;
    // Holds the session's log, den and bet folders and its ini path; StartSession rebuilds it over
    // the new temporary home before every slot.
    GlobalState state_;
    // Collects the text and icon of each message the window raises, so slots can assert on them
    // instead of waiting on a modal box.
    test::RecordedMessages messages_;

private slots:
    // Runs once, before any slot builds a window.
    void initTestCase() { InstallFontSubstitutes(); }

    // Runs before every slot, so the year and vote lists start from known counts: two logs in
    // 2024, one in 2023, and one payout record.
    void init() {
        home_ = std::make_unique<test::TempDir>();
        state_ = StartSession(home_->path().string());
        std::filesystem::create_directories(state_.LogDir);
        std::filesystem::create_directories(state_.DenDir);
        // The log of 26 May 2024 holds two votes. The second one's arguments reappear later as the
        // 11:30 reception in the vote list and as 受付番号 0013 in the report.
        test::WriteBytes(state_.LogDir + "20240526.log",
                         test::VoteRecord({{"東京(日)", "11R", "馬連", "3-7", "200"}}) +
                             test::VoteRecord({{"東京(日)", "12R", "単勝", "5", "100"}}, "1130", "0013"));
        // An empty log still counts: this one makes two logs in 2024, and the next is the only log
        // of 2023.
        test::WriteBytes(state_.LogDir + "20240519.log", "");
        test::WriteBytes(state_.LogDir + "20230101.log", "");
        // This is the payout for race 11 of the same day, paying 1230 on 馬連 0307. That matches the
        // first vote's 3-7, so the report can show a return.
        RecordBuilder hr("HR");
        hr.SetNum("開催年", 2024).SetNum("開催月日", 526).SetNum("競馬場コード", 5).SetNum("レース番号", 11);
        hr.Set("馬連払戻.組番", "0307", 1).SetNum("馬連払戻.払戻金", 1230, 1);
        test::WriteBytes(state_.DenDir + "HR202405260511.txt", hr.Line());
        // Cleared after setup so each slot counts only what its own window raised.
        messages_ = {};
    }

    void logsVotesAndTheReport() {
        frmNote w(state_, messages_, QDate(2024, 5, 26));
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("ノートベット"));
        // Status pane 1 shows the window's date with its weekday.
        QCOMPARE(w.status().Text(1), std::string("24年5月26日(日)"));
        // Both 2024 logs are listed, with the later day first.
        QCOMPARE(w.logList()->count(), 2);
        QCOMPARE(w.logList()->item(0)->text(), QStringLiteral("20240526.log"));
        // Stepping the year reloads the list, and 2023 has one log.
        w.StepYear(-1);
        QCOMPARE(w.year(), 2023);
        QCOMPARE(w.logList()->count(), 1);
        w.StepYear(1);

        w.SelectLog(1); // a log without votes
        // Even a log with no votes offers the all-votes entry.
        QCOMPARE(w.voteList()->count(), 1);
        QCOMPARE(w.voteList()->item(0)->text(), QStringLiteral("全投票内容"));

        w.SelectLog(0);
        // Entry 0 covers all votes, then there is one entry per vote record in log order, labelled
        // by date and reception time.
        QCOMPARE(w.voteList()->count(), 3);
        QCOMPARE(w.voteList()->item(2)->text(), QStringLiteral("05/26 11:30受付"));
        w.SelectVote(0);
        const QString all = w.textBox()->toPlainText();
        // The all-votes report prices the 3-7 bet: 2260 equals 1230 × 200 / 100 − 200.
        QVERIFY(all.contains(QStringLiteral(" 払戻       1230 利益         2260")));
        QVERIFY(all.contains(QStringLiteral("受付番号 0013")));
        // Pane 2 names the report file: LG plus the log's date for all votes, with a three-digit
        // vote number added for a single vote (002 for entry 2).
        QCOMPARE(w.status().Text(2), state_.LogDir + "LG20240526.txt");
        w.SelectVote(2);
        QVERIFY(!w.textBox()->toPlainText().contains(QStringLiteral("受付番号 0012")));
        QCOMPARE(w.status().Text(2), state_.LogDir + "LG20240526002.txt");

        // "履歴保存" writes the report, never the log.
        const std::string log = test::ReadBytes(state_.LogDir + "20240526.log");
        // Saving writes the file named in pane 2 with CRLF line ends and raises no message.
        w.SaveReport();
        QVERIFY(test::ReadBytes(state_.LogDir + "LG20240526002.txt").find("\r\n") != std::string::npos);
        QCOMPARE(test::ReadBytes(state_.LogDir + "20240526.log"), log);
        QVERIFY(messages_.shown.empty());
    }

    // Hooks stand in for the file dialog and the printer, so the slot sees the offered filters and
    // the printed text.
    void editingBetFiles() {
        QStringList offered;
        frmNote::Hooks hooks;
        const std::string notes = home_->str() + "notes.bet";
        // The bet file is stored as Shift-JIS with CRLF. The box shows it with plain newlines, and
        // Overwrite turns them back into CRLF.
        test::WriteBytes(notes, ToSjis("TK 11R U 1-2 100\r\nNK 9R UT 3=7 1000\r\n"));
        hooks.openFile = [&](const QString&, const QStringList& filters) {
            offered = filters;
            return QString::fromStdString(notes);
        };
        QString printed;
        hooks.print = [&](const QString& text) { printed = text; };
        frmNote w(state_, messages_, QDate(2024, 5, 26), hooks);
        w.OpenFile();
        // The first filter is tied to the window's date in yyMMdd form; the third accepts every
        // bet file.
        QCOMPARE(offered.value(0), QStringLiteral("当日ﾌｧｲﾙ (240526*.bet)"));
        QCOMPARE(offered.value(2), QStringLiteral("全日ﾌｧｲﾙ (*.bet)"));
        QCOMPARE(w.textBox()->toPlainText(), QStringLiteral("TK 11R U 1-2 100\nNK 9R UT 3=7 1000\n"));
        QCOMPARE(w.status().Text(2), notes);

        w.textBox()->setPlainText(QStringLiteral("TK 11R U 1-2 100\nHN 11R ST 1-2,5,6 100\n"));
        w.Overwrite();
        QCOMPARE(test::ReadBytes(notes), ToSjis("TK 11R U 1-2 100\r\nHN 11R ST 1-2,5,6 100\r\n"));

        // Row 4 of the date list names tomorrow, counted from the real current date rather than
        // the window's 2024 date, so the expected stem is built the same way.
        w.dateList()->setCurrentRow(4);
        const std::string expected =
            state_.BetDir + QDate::currentDate().addDays(1).toString("yyMMdd").toStdString();
        // SaveAsNew takes the first two-digit number not yet used for the chosen extension:
        // 01.bet, then 01.csv once CSV is checked, then 02.csv because 01.csv now exists.
        w.SaveAsNew();
        QCOMPARE(w.status().Text(2), expected + "01.bet");
        w.csvOption()->setChecked(true);
        w.SaveAsNew();
        QCOMPARE(w.status().Text(2), expected + "01.csv");
        w.SaveAsNew();
        QCOMPARE(w.status().Text(2), expected + "02.csv");
        QVERIFY(std::filesystem::exists(expected + "02.csv"));

        // Printing hands the box text to the hook. After ClearText, both the box and pane 2 are
        // empty, and blank text prints nothing.
        w.PrintText();
        QVERIFY(printed.contains(QStringLiteral("HN 11R")));
        w.ClearText();
        QCOMPARE(w.textBox()->toPlainText(), QString());
        QCOMPARE(w.status().Text(2), std::string());
        printed.clear();
        w.PrintText(); // blank: nothing
        QVERIFY(printed.isEmpty());

        // With no file named in pane 2, Overwrite raises the not-found message.
        w.Overwrite();
        QCOMPARE(messages_.shown.size(), size_t(1));
        QCOMPARE(messages_.shown[0], std::string("ファイルが見つかりません"));
        // Row -1 clears the date selection, so SaveAsNew has no name to build and asks for one
        // instead.
        w.dateList()->setCurrentRow(-1);
        w.SaveAsNew();
        QCOMPARE(messages_.shown.back(), std::string("ファイル名リストを設定してください"));
    }

    void aVoteCutShortIsMarkedInTheListAndTheReport() {
        // Forty-nine 100-yen bets go into one record that states 5000 yen; only a prefix of it is
        // written to the log.
        std::vector<test::VoteSlot> many(49, test::VoteSlot{"東京(日)", "11R", "馬連", "3-7", "100"});
        const std::string cut = test::VoteRecord(many, "1130", "0013", "5000");
        // The first vote stays whole, so only the second one is cut short.
        test::WriteBytes(state_.LogDir + "20240526.log",
                         test::VoteRecord({{"東京(日)", "11R", "馬連", "3-7", "200"}}) +
                             cut.substr(0, 40 + 42 * 3 + 7));
        frmNote w(state_, messages_, QDate(2024, 5, 26));
        w.show();
        // Clicking through the list viewports checks that mouse selection loads the votes and the
        // report, just as the direct calls do.
        QTest::mouseClick(w.logList()->viewport(), Qt::LeftButton, {},
                          w.logList()->visualItemRect(w.logList()->item(0)).center());
        QCOMPARE(w.voteList()->count(), 3);
        QCOMPARE(w.voteList()->item(1)->text(), QStringLiteral("05/26 10:05受付"));
        // The cut vote gets 途中切れ after its reception time.
        QCOMPARE(w.voteList()->item(2)->text(), QStringLiteral("05/26 11:30受付 途中切れ"));
        QTest::mouseClick(w.voteList()->viewport(), Qt::LeftButton, {},
                          w.voteList()->visualItemRect(w.voteList()->item(2)).center());
        const QString report = w.textBox()->toPlainText();
        QVERIFY2(report.contains(QStringLiteral("PAT 1 途中切れ\n")), qPrintable(report));
        // Only three bets survive the cut: the report counts 3 bets and 300円 rather than the 5000
        // the record stated.
        for (const std::string& line : {" 受付ベット数" + std::string(34, ' ') + "    3ベット\n",
                                        " 購入" + std::string(41, ' ') + FixRight("300円", 12) + "\n"}) {
            QVERIFY2(report.contains(QString::fromStdString(line)), qPrintable(report));
        }
    }

    // "上書保存" of a text holding a character CP932 cannot hold writes
    // nothing and names the character; the file keeps what it held.
    void overwritingRefusesCharactersTheFileCannotHold() {
        const std::string notes = home_->str() + "notes.bet";
        const std::string before = ToSjis("TK 11R U 1-2 100\r\n");
        test::WriteBytes(notes, before);
        frmNote::Hooks hooks;
        hooks.openFile = [&](const QString&, const QStringList&) { return QString::fromStdString(notes); };
        frmNote w(state_, messages_, QDate(2024, 5, 26), hooks);
        w.show();
        w.OpenFile();
        // The button is found by its caption so the click goes through its signal, as a user's
        // would.
        QPushButton* overwrite = nullptr;
        for (QPushButton* b : w.findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("上書保存")) {
                overwrite = b;
            }
        }
        QVERIFY(overwrite);
        QPlainTextEdit* box = w.textBox();
        box->moveCursor(QTextCursor::End);
        // Typed as a keyboard with an input method types them.
        for (QChar c : QStringLiteral("NK 9R UT 3=7 1000 €5 ü")) {
            // Each character arrives as a key event carrying its text, so characters that no key
            // maps to still reach the box.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCOMPARE(box->toPlainText(), QStringLiteral("TK 11R U 1-2 100\nNK 9R UT 3=7 1000 €5 ü"));
        QTest::mouseClick(overwrite, Qt::LeftButton);
        // The refused save leaves the file byte for byte as it was.
        QCOMPARE(test::ReadBytes(notes), before);
        // Only the first unwritable character is named, with its line and code point; the ü later
        // on the line is not reported.
        QCOMPARE(messages_.shown,
                 std::vector<std::string>{
                     "2行目の「€」(U+20AC) はファイルに書けない文字のため、保存しませんでした。"});
        QCOMPARE(messages_.icons.back(), MessageIcon::Error);

        // Saving as new refuses it too, and names no file.
        w.dateList()->setCurrentRow(4);
        w.SaveAsNew();
        QCOMPARE(messages_.shown.size(), size_t(2));
        // Pane 2 still names the opened file, so no new file was chosen.
        QCOMPARE(w.status().Text(2), notes);

        // ① is in CP932, so this text saves with CRLF and raises no further message.
        box->setPlainText(QStringLiteral("TK 11R U 1-2 100\nNK 9R UT 3=7 1000 ①\n"));
        QTest::mouseClick(overwrite, Qt::LeftButton);
        QCOMPARE(test::ReadBytes(notes), ToSjis("TK 11R U 1-2 100\r\nNK 9R UT 3=7 1000 ①\r\n"));
        QCOMPARE(messages_.shown.size(), size_t(2));
    }

    void closingKeepsThePlace() {
        {
            // The inner scope destroys the window before the ini file is read.
            frmNote w(state_, messages_, std::nullopt);
            w.move(150, 300);
            w.show();
            w.close();
        }
        const std::string ini = test::ReadBytes(state_.IniPath);
        // Closing stores the window position under NoteTop and NoteLeft in the session ini.
        QVERIFY(ini.find("NoteTop=") != std::string::npos);
        QVERIFY(ini.find("NoteLeft=") != std::string::npos);
    }
};

QTEST_MAIN(NoteWindowTest)

#include "NoteWindowTest.moc"

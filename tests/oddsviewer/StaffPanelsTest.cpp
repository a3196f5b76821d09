// The jockey and trainer lists and panels over a weekend of result files
// built field by field: rides counted per name, panels in date, track and
// race order, change notices before the results, the files the scan passes
// over, and the 'staff' command.

#include "oddsviewer/StaffPanels.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"
#include "text/Trim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pw {
namespace {

std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

struct Ride {
    std::string key; // race key
    int horse = 1;
    std::string jockeyCode, jockey;
    std::string trainerCode = "00100", trainer = "調教太";
    std::string tozai = "1";
    std::string kakutei; // "" before the results
    std::string name = "ウマ";
};

// The runner's result file, with results when the ride has a finish.
void WriteRide(const std::string& den, const Ride& r, const std::string& fileName = {}) {
    RecordBuilder b("SE");
    b.Set("データ区分", r.kakutei.empty() ? "2" : "7")
        .Set("開催年", r.key.substr(0, 4))
        .Set("開催月日", r.key.substr(4, 4))
        .Set("競馬場コード", r.key.substr(8, 2))
        .Set("開催回", "03")
        .Set("開催日目", "01")
        .Set("レース番号", r.key.substr(10, 2))
        .SetNum("枠番", (r.horse + 1) / 2)
        .SetNum("馬番", r.horse)
        .Set("血統登録番号", "2019100001")
        .Set("馬名", r.name)
        .Set("性別コード", "1")
        .Set("毛色コード", "03")
        .Set("馬齢", "04")
        .Set("東西所属コード", r.tozai)
        .Set("調教師コード", r.trainerCode)
        .Set("調教師名略称", r.trainer)
        .Set("負担重量", "570")
        .Set("騎手コード", r.jockeyCode)
        .Set("騎手名略称", r.jockey)
        .Set("騎手見習コード", "0");
    if (!r.kakutei.empty()) {
        b.Set("入線順位", r.kakutei)
            .Set("確定着順", r.kakutei)
            .Set("単勝人気順", "04")
            .Set("走破タイム", "1345")
            .Set("タイム差", "+002")
            .Set("1着馬(相手馬)情報.馬名", "カチウマ")
            .Set("マイニング予想順位", "03")
            .Set("今回レース脚質判定", "2");
    }
    test::WriteBytes(den + (fileName.empty() ? "SE" + r.key + Two(r.horse) + ".txt" : fileName), b.Line());
}

void WriteJockeyChange(const std::string& den, const std::string& key, int horse, const std::string& code,
                       const std::string& name) {
    RecordBuilder b("JC");
    b.Set("データ区分", "1")
        .Set("開催年", key.substr(0, 4))
        .Set("開催月日", key.substr(4, 4))
        .Set("競馬場コード", key.substr(8, 2))
        .Set("レース番号", key.substr(10, 2))
        .SetNum("馬番", horse)
        .Set("変更後負担重量", "560")
        .Set("変更後騎手コード", code)
        .Set("変更後騎手名", name)
        .Set("変更後騎手見習コード", "1");
    test::WriteBytes(den + "JC" + key + Two(horse) + ".txt", b.Line());
}

// A weekend at 東京 (05) and 京都 (08): jockey 01001 rides five runners, three
// with results on Saturday and two on Sunday before the results, one of
// them taken over by a change notice.
class Weekend : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "DEN");
        const std::string d = den();
        auto ride = [](std::string key, int horse, std::string code, std::string jockey, std::string kakutei,
                       std::string name) {
            Ride r;
            r.key = std::move(key);
            r.horse = horse;
            r.jockeyCode = std::move(code);
            r.jockey = std::move(jockey);
            r.kakutei = std::move(kakutei);
            r.name = std::move(name);
            return r;
        };
        // Written in neither name nor date order.
        WriteRide(d, ride("202406020505", 7, "01001", "武藤", "", "ニチヨウ"));
        WriteRide(d, ride("202406010801", 5, "01001", "武藤", "03", "キョウト"));
        WriteRide(d, ride("202406010511", 1, "01001", "武藤", "02", "メイン"));
        WriteRide(d, ride("202406010503", 2, "01001", "武藤", "01", "アサイチ"));
        WriteRide(d, ride("202406020802", 4, "03000", "乗替前", "", "ノリカエ"));
        WriteJockeyChange(d, "202406020802", 4, "01001", "武藤");
        // Two jockeys of one name with neighbouring codes, and another.
        WriteRide(d, ride("202406010503", 3, "02000", "同名", "04", "ドウメイイチ"));
        WriteRide(d, ride("202406010511", 5, "02001", "同名", "01", "ドウメイニ"));
        WriteRide(d, ride("202406020505", 2, "02001", "同名", "", "ドウメイサン"));
        Ride west = ride("202406010801", 6, "01500", "西騎手", "01", "ニシウマ");
        west.trainerCode = "00200";
        west.trainer = "西調教";
        west.tozai = "2";
        WriteRide(d, west);
        // Passed over: a name ending "00.txt" and a result of another year.
        WriteRide(d, ride("202406010509", 8, "01001", "武藤", "01", "ゼロゼロ"), "SE20240601050900.txt");
        WriteRide(d, ride("202306010501", 1, "01001", "武藤", "01", "キョネン"));
    }
    // The race data folder of the home folder dir.
    std::string den() const { return dir.str() + "DEN/"; }

    // The rows of a grid below the header, column by column texts.
    static std::vector<std::string> Column(const Grid& g, int col) {
        std::vector<std::string> texts;
        for (int row = 1; row < g.Rows(); ++row) {
            texts.push_back(g.Text(row, col));
        }
        return texts;
    }

    test::TempDir dir;
};

using Texts = std::vector<std::string>;

TEST_F(Weekend, JockeyListCountsRidesByName) {
    StaffPanels staff(den());
    ASSERT_TRUE(staff.Scan("20240601"));
    EXPECT_EQ(staff.RowCount(), 9);
    const Grid& list = staff.JockeyGrid[0];
    EXPECT_EQ(Column(list, 0), (Texts{"1", "2", "3"}));
    EXPECT_EQ(Column(list, 1), (Texts{"武藤", "西騎手", "同名"}));
    EXPECT_EQ(Column(list, 2), (Texts{"5", "1", "3"}));
    EXPECT_EQ(Column(list, 4), (Texts{"01001", "01500", "02000"}));
    EXPECT_EQ(list.FontSize(1, 1), 9);

    const Grid& trainers = staff.TrainerGrid[0];
    EXPECT_EQ(Column(trainers, 1), (Texts{"調教太", "西調教"}));
    EXPECT_EQ(Column(trainers, 2), (Texts{"8", "1"}));
    EXPECT_EQ(Column(trainers, 3), (Texts{"東", "西"}));
    EXPECT_EQ(Column(trainers, 4), (Texts{"00100", "00200"}));
}

TEST_F(Weekend, JockeyPanelListsRidesInDateTrackAndRaceOrder) {
    StaffPanels staff(den());
    ASSERT_TRUE(staff.Scan("20240602"));
    staff.JockeyPanel("01001", "20240602");
    const Grid& p = staff.JockeyGrid[1];
    ASSERT_EQ(p.DataRows(), 5);
    EXPECT_EQ(p.Text(0, 4), "武藤");
    EXPECT_EQ(p.Text(0, 6), "調教師");
    EXPECT_EQ(Column(p, 0), (Texts{"東京 06/01", "東京 06/01", "京都 06/01", "東京 06/02", "京都 06/02"}));
    EXPECT_EQ(Column(p, 1), (Texts{"3", "11", "1", "5", "2"}));
    EXPECT_EQ(Column(p, 4), (Texts{"アサイチ", "メイン", "キョウト", "ニチヨウ", "ノリカエ"}));
    EXPECT_EQ(Column(p, 15), (Texts{"1", "2", "3", "", ""}));

    // A finished ride: every column from its result record.
    const Texts first = {"東京 06/01", "3",    "1",    "2",    "アサイチ", "57.0",    "調教太",
                         "",           "牡 4", "鹿毛", "東",   "",         "先",      "3",
                         "4",          "1",    "1",    "1345", "+ 0.2",    "カチウマ"};
    for (int col = 0; col < 20; ++col) {
        EXPECT_EQ(TrimSpacesFullWidth(p.Text(1, col)), first[static_cast<size_t>(col)]) << "column " << col;
    }
    // The place colours on the name and the confirmed position.
    for (int col : {4, 15}) {
        EXPECT_EQ(p.BackColour(1, col), Colours::Pink);
        EXPECT_EQ(p.BackColour(2, col), Colours::LightCyan);
        EXPECT_EQ(p.BackColour(3, col), Colours::LightYellow);
        EXPECT_EQ(p.BackColour(4, col), Colours::White);
    }
    EXPECT_EQ(p.FontSize(1, 4), 9);
    EXPECT_EQ(p.FontSize(1, 19), 9);
    EXPECT_EQ(p.FontSize(1, 5), 10.5);

    // Before the results the change notice gives jockey, weight and
    // apprentice mark; the result columns stay empty.
    EXPECT_EQ(p.Text(5, 5), "56.0");
    EXPECT_EQ(p.Text(5, 7), "☆");
    for (int col = 12; col <= 19; ++col) {
        EXPECT_EQ(p.Text(5, col), "") << "column " << col;
    }
}

TEST_F(Weekend, TrainerPanelShowsTheJockeys) {
    StaffPanels staff(den());
    // Without rows the panel scans the year of the race's date first.
    staff.TrainerPanel("00200", "20240601");
    const Grid& p = staff.TrainerGrid[1];
    ASSERT_EQ(p.DataRows(), 1);
    EXPECT_EQ(p.Text(0, 4), "西調教");
    EXPECT_EQ(p.Text(0, 6), "騎手");
    EXPECT_EQ(p.Text(1, 6), "西騎手");
    EXPECT_EQ(p.Text(1, 10), "西");

    staff.TrainerPanel("99999", "20240601");
    EXPECT_EQ(p.DataRows(), 0);
    EXPECT_EQ(p.Text(0, 4), "");
}

TEST(StaffScan, WithoutResultFilesTheListsStay) {
    test::TempDir dir;
    StaffPanels staff(dir.str());
    staff.JockeyGrid[0].SetRows(2);
    staff.JockeyGrid[0].SetText(1, 1, "前の騎手");
    EXPECT_FALSE(staff.Scan("20240601"));
    EXPECT_EQ(staff.RowCount(), 0);
    EXPECT_EQ(staff.JockeyGrid[0].Text(1, 1), "前の騎手");
}

// Records what a long operation shows and how often it lets the window
// handle its events.
class RecordingProgress : public Progress {
public:
    void SetText(int panel, std::string_view text) override {
        texts.emplace_back(std::to_string(panel) + ":" + std::string(text));
    }
    void Pump() override { ++pumps; }
    Texts texts;
    int pumps = 0;
};

TEST(StaffScan, ShowsHowFarItGotAndHandlesWindowEventsAsItGoes) {
    test::TempDir dir;
    for (int i = 0; i < 200; ++i) {
        Ride r;
        r.key = "20240601" + Two(i / 12 % 10 + 1) + Two(i % 12 + 1);
        r.horse = i / 120 + 1;
        r.jockeyCode = "0100" + std::to_string(i % 7);
        r.jockey = "騎手" + std::to_string(i % 7);
        r.kakutei = "01";
        WriteRide(dir.str(), r);
    }
    StaffPanels staff(dir.str());
    RecordingProgress progress;
    staff.SetProgress(&progress);
    ASSERT_TRUE(staff.Scan("20240601"));
    EXPECT_EQ(staff.RowCount(), 200);
    // Events handled every 64 files, once the files are read and after
    // each of the two lists.
    EXPECT_EQ(progress.pumps, 7);
    EXPECT_EQ(progress.texts,
              (Texts{"4:騎手・調教師 読込み中．．．(0/200)", "4:騎手・調教師 読込み中．．．(64/200)",
                     "4:騎手・調教師 読込み中．．．(128/200)", "4:騎手・調教師 読込み中．．．(192/200)",
                     "4:騎手・調教師 読込み中．．．(200/200)"}));
    EXPECT_EQ(staff.JockeyGrid[0].DataRows(), 7);
}

TEST_F(Weekend, StaffCommand) {
    const std::string home = dir.path().string();
    test::CliResult r = test::RunCli({"--home", home, "staff", "20240601"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("No\t騎手\t出走\t見習\tコード\n1\t武藤\t5\t\t01001\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n2\t西調教\t1\t西\t00200\n"), std::string::npos) << r.out;

    r = test::RunCli({"--home", home, "staff", "20240601", "--jockey", "02000"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\t同名\t"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ドウメイイチ"), std::string::npos);
    EXPECT_EQ(r.out.find("ドウメイニ"), std::string::npos);

    EXPECT_EQ(test::RunCli({"--home", home, "staff", "2024"}).status, 2);
    test::TempDir empty;
    EXPECT_EQ(test::RunCli({"--home", empty.path().string(), "staff", "20240601"}).status, 1);
}

} // namespace
} // namespace pw

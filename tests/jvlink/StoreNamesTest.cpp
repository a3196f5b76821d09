// Store file names built from record fields.

#include "jvlink/StoreNames.h"
#include "jvlink/FakeJvLink.h"

#include <gtest/gtest.h>

namespace pw::test {
namespace {

// Builds a record of the given id and writes each value raw into the field of that layout name, so
// the tests can put in values the layout would refuse.
std::string With(std::string_view id, std::initializer_list<std::pair<const char*, const char*>> fields) {
    RecordBuilder b(id);
    for (const auto& [name, value] : fields) {
        b.SetRaw(name, value);
    }
    return std::move(b).Line();
}

// Each name is the record id, or a mapped id (O3 becomes WO, O1 becomes ZO), followed by its key
// fields. A race record built with the default key gives RA + 20240526 + 05 + 11. SE adds the
// horse number (16). HN files go into a subfolder named after the first four digits of 繁殖登録番号.
// Track codes may be letters and digits (A8, G0). WH and H1 records, unknown ids and empty input
// give an empty name, meaning no store file.
TEST(StoreFileName, FollowsTheFieldsOfEachRecord) {
    struct Case {
        std::string record;
        const char* name;
    } cases[] = {
        {RaceRecord("RA", "2", "20240520").Line(), "RA202405260511.txt"},
        {RaceRecord("HR", "2", "20240520").Line(), "HR202405260511.txt"},
        {OddsRecord("O3", "1", "05261000"), "WO202405260511.txt"},
        {RaceRecord("SE", "2", "20240520").Set("馬番", "16").Line(), "SE20240526051116.txt"},
        {With("KS", {{"騎手コード", "01126"}}), "KS01126.txt"},
        {With("CH", {{"調教師コード", "01061"}}), "CH01061.txt"},
        {With("BR", {{"生産者コード", "00012345"}}), "BR00012345.txt"},
        {With("BN", {{"馬主コード", "123456"}}), "BN123456.txt"},
        {With("UM", {{"血統登録番号", "2021105432"}}), "UM2021105432.txt"},
        {RaceRecord("CK", "1", "20240520").Set("血統登録番号", "2021105432").Line(), "CK2021105432.txt"},
        {With("HN", {{"繁殖登録番号", "1234567890"}}), "1234/HN1234567890.txt"},
        // Tracks abroad and local tracks
        {RaceRecord("RA", "2", "20240520", "20241006", "A8", "04").Line(), "RA20241006A804.txt"},
        {RaceRecord("SE", "2", "20240520", "20241006", "G0", "08").Set("馬番", "03").Line(),
         "SE20241006G00803.txt"},
        {RaceRecord("HR", "2", "20240520", "20241006", "M4", "01").Line(), "HR20241006M401.txt"},
        {RaceRecord("O1", "2", "20240520", "20241006", "C7", "09").Line(), "ZO20241006C709.txt"},
        {RaceRecord("RA", "2", "20240520", "20241006", "44", "11").Line(), "RA20241006"
                                                                           "4411.txt"},
        {RaceRecord("WH", "1", "20240520").Line(), ""},
        {RaceRecord("H1", "1", "20240520").Line(), ""},
        {"XX2024", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        // Only the first 30 bytes of the record go into a failure message.
        EXPECT_EQ(StoreFileName(c.record), c.name) << c.record.substr(0, 30);
    }
}

// Each field that enters a name must fit its layout. Dots, slashes, spaces, lower case ("a8") or a
// code one digit short ("0112" for a five-digit field) make the name empty, and so does a record
// too short to hold its fields. RealtimeFileName applies the same rule.
TEST(StoreFileName, RefusesFieldsTheLayoutDoesNotAllow) {
    const std::string unsafe[] = {
        RaceRecord("RA", "2", "20240520", "2024/../", "05", "11").Line(),
        RaceRecord("RA", "2", "20240520", "20240526", "/.", "11").Line(),
        RaceRecord("RA", "2", "20240520", "20240526", "05", " 1").Line(),
        RaceRecord("RA", "2", "20240520", "20240526", "A/", "11").Line(),
        RaceRecord("RA", "2", "20240520", "20240526", ".8", "11").Line(),
        RaceRecord("RA", "2", "20240520", "20240526", "a8", "11").Line(),
        RaceRecord("RA", "2", "20240520", "20240526", "A ", "11").Line(),
        RaceRecord("SE", "2", "20240520").SetRaw("馬番", "..").Line(),
        With("UM", {{"血統登録番号", "../../etc"}}),
        With("KS", {{"騎手コード", "0112"}}),
        With("BN", {{"馬主コード", "12345/"}}),
        With("HN", {{"繁殖登録番号", "12/4567890"}}),
        std::string("RA2202405202024"), // too short for its fields
    };
    for (const std::string& record : unsafe) {
        EXPECT_EQ(StoreFileName(record), "") << record.substr(0, 40);
        EXPECT_EQ(RealtimeFileName(record), "") << record.substr(0, 40);
    }
    // RunnerFileName names an SE file by the pedigree number alone, as in SE2019100001.txt, and
    // refuses a path in that field the same way.
    EXPECT_EQ(RunnerFileName(RaceRecord("SE", "7", "20240520").SetRaw("血統登録番号", "../../evil").Line()),
              "");
    EXPECT_EQ(RunnerFileName(RaceRecord("SE", "7", "20240520").Set("血統登録番号", "2019100001").Line()),
              "SE2019100001.txt");
}

// AV and JC notices are per horse (race key plus horse number), while TM is per race.
// RealtimeFileName gives WE no name. WeatherFileName keys WE on date and track only, as in
// WE2024052605, and accepts track B6 but not "./".
TEST(RealtimeFileName, NamesRacesHorsesOddsAndWeather) {
    RecordBuilder av = RaceRecord("AV", "1", "20240526");
    av.Set("馬番", "03");
    RecordBuilder jc = RaceRecord("JC", "1", "20240526");
    jc.Set("馬番", "12");
    EXPECT_EQ(RealtimeFileName(av.Line()), "AV20240526051103.txt");
    EXPECT_EQ(RealtimeFileName(jc.Line()), "JC20240526051112.txt");
    EXPECT_EQ(RealtimeFileName(RaceRecord("TM", "1", "20240526").Line()), "TM202405260511.txt");
    EXPECT_EQ(RealtimeFileName(RaceRecord("WE", "1", "20240526").Line()), "");
    EXPECT_EQ(WeatherFileName(RaceRecord("WE", "1", "20240526").Line()), "WE2024052605.txt");
    EXPECT_EQ(WeatherFileName(RaceRecord("WE", "1", "20240526", "20240526", "B6").Line()),
              "WE20240526B6.txt");
    EXPECT_EQ(WeatherFileName(RaceRecord("WE", "1", "20240526", "20240526", "./").Line()), "");
    // Offset 19 of the odds record holds the track code, so the name carries F1 in place of 05. O2
    // maps to UO, O6 to QO, and odds files take the .odz extension.
    EXPECT_EQ(OddsFileName(OddsRecord("O2", "1", "05261000").replace(19, 2, "F1")), "UO20240526F111.odz");
    EXPECT_EQ(OddsFileName(OddsRecord("O6", "1", "05261000")), "QO202405260511.odz");
    // A record that is not odds gets no odds file name.
    EXPECT_EQ(OddsFileName(RaceRecord("RA", "1", "20240526").Line()), "");
    EXPECT_EQ(SilksFileName(With("BN", {{"馬主コード", "123456"}})), "BN123456.bmp");
}

TEST(StoreLines, WholeRecordsHaveTheLengthOfTheirId) {
    std::string ra = RaceRecord("RA", "2", "20240520").Line();
    // Strips the two bytes Line() appends at its end, leaving only the record.
    std::string record = ra.substr(0, ra.size() - 2);
    EXPECT_TRUE(IsWholeRecord(record));
    // A whole record has exactly the length its id calls for. One byte short, two bytes extra or
    // an unknown id all fail.
    EXPECT_FALSE(IsWholeRecord(record.substr(0, record.size() - 1)));
    EXPECT_FALSE(IsWholeRecord(record + "xx"));
    EXPECT_FALSE(IsWholeRecord("XX" + record.substr(2)));
    EXPECT_FALSE(IsWholeRecord(""));
}

TEST(StoreLines, RecordAndLastLine) {
    // RecordText keeps only the text up to the first CRLF. LastLine skips a trailing CRLF, so
    // "a\r\nb\r\n" gives "b".
    EXPECT_EQ(RecordText("RA1\r\nleft"), "RA1");
    EXPECT_EQ(RecordText("RA1"), "RA1");
    EXPECT_EQ(LastLine("a\r\nb\r\n"), "b");
    EXPECT_EQ(LastLine("a\r\nb"), "b");
    EXPECT_EQ(LastLine(""), "");
}

} // namespace
} // namespace pw::test

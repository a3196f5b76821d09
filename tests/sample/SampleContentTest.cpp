// What the sample week holds, read back from its records as the program's
// readers see them: the special races and notices, odds snapshots, results
// that agree with payouts and final odds, careers that agree with the past
// runs, pedigrees with their breeding horses.

#include "records/layout/RecordLayouts.h"
#include "sample/SampleFolder.h"
#include "sample/SampleGenerate.h"
#include "sample/SampleOdds.h"
#include "text/Sjis.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace pw::sample {
namespace {

const std::string kSat = "20261212";
const std::string kSun = "20261213";

// Built once on first use and shared by every test in this file: seed 1, the weekend of
// 2026-12-12. Each helper below reads these same bytes.
const SampleFiles& Files() {
    static const SampleFiles files = BuildSampleFiles(GenerateSampleWeek(1, {2026, 12, 12}));
    return files;
}

// Splits one file into its records. A path that is not in the set gives an empty vector, which the
// tests use to assert that a file is absent. Every record is assumed to end in CRLF, as
// SampleWeekTest checks.
std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> out;
    auto it = Files().find(path);
    if (it == Files().end()) {
        return out;
    }
    const std::string& bytes = it->second;
    for (size_t at = 0; at < bytes.size();) {
        size_t end = bytes.find("\r\n", at);
        // Each record keeps its trailing CRLF, the same form that SampleWeekTest hands to
        // HasExpectedLength.
        out.push_back(bytes.substr(at, end + 2 - at));
        at = end + 2;
    }
    return out;
}

// Gathers the records whose first two bytes equal id from every file whose path starts with
// prefix. rfind(prefix, 0) == 0 is a starts-with test.
std::vector<std::string> LinesUnder(const std::string& prefix, const std::string& id) {
    std::vector<std::string> out;
    for (const auto& [path, bytes] : Files()) {
        if (path.rfind(prefix, 0) == 0) {
            for (std::string& line : Lines(path)) {
                if (line.substr(0, 2) == id) {
                    out.push_back(std::move(line));
                }
            }
        }
    }
    return out;
}

// A field as the readers cut it (raw bytes, converted to UTF-8).
std::string F(const std::string& line, std::string_view name, int n = 1) {
    // The first two bytes of the record choose its layout. Position(n) is the nth occurrence of a
    // repeated field, counted from 1 by every caller here. A missing field is a non-fatal failure,
    // and "" lets the test go on.
    const FieldLayout* f = FindField(line.substr(0, 2), name);
    if (!f) {
        ADD_FAILURE() << line.substr(0, 2) << " has no field " << name;
        return "";
    }
    return FieldText(line, f->Position(n), f->length);
}
// Gives the number only when the text is non-empty and all ASCII digits; otherwise it gives -1.
// For example, "0200" gives 200, while "----" (a cancelled odds slot) or blanks give -1. The empty
// check is needed because find_first_not_of on "" returns npos, and stoi("") would throw.
int N(const std::string& line, std::string_view name, int n = 1) {
    std::string t = F(line, name, n);
    return t.find_first_not_of("0123456789") == std::string::npos && !t.empty() ? std::stoi(t) : -1;
}
// Unlike N there is no fallback, so a non-numeric field throws and ends the test with an error. It
// is used only for vote totals and amounts.
long long L(const std::string& line, std::string_view name, int n = 1) {
    return std::stoll(F(line, name, n));
}

// Twelve characters: year, month-day, track code and race number. The first ten name a meeting
// day, and SnapshotsByRace finds the same twelve characters inside snapshot paths.
std::string RaceKey(const std::string& line) {
    return F(line, "開催年") + F(line, "開催月日") + F(line, "競馬場コード") + F(line, "レース番号");
}

// Saturday's final runner records by race key and horse number.
std::map<std::string, std::map<int, std::string>> Results() {
    // The inner map is ordered by horse number.
    std::map<std::string, std::map<int, std::string>> out;
    for (const std::string& se : Lines("RACE/SE" + kSat + "K7.txt")) {
        out[RaceKey(se)][N(se, "馬番")] = se;
    }
    return out;
}

// One odds snapshot file. Its six records O1 to O6 come in that order, as
// OddsSnapshotsThroughTheDay checks.
std::vector<std::string> Snapshot(const std::string& path) {
    return Lines(path);
}

// A snapshot path is "0B30/", then the race key, then from offset 18 the announcement time as
// mmddhhmm, so hhmm sits at offset 22. OddsSnapshotsThroughTheDay expects each race's paths
// earliest first, so it depends on Files() iterating them in that order.
std::map<std::string, std::vector<std::string>> SnapshotsByRace() {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& [path, bytes] : Files()) {
        if (path.rfind("0B30/", 0) == 0) {
            out[path.substr(5, 12)].push_back(path);
        }
    }
    return out;
}

TEST(SampleContentTest, TwoDaysOfThreeMeetingsWithTwelveRacesOf8To18Runners) {
    std::vector<std::string> sat = Lines("RACE/RA" + kSat + "K7.txt");
    std::vector<std::string> sun = Lines("RACE/RA" + kSun + "K2.txt");
    // 36 races is three meetings of twelve races each.
    ASSERT_EQ(sat.size(), 36u);
    ASSERT_EQ(sun.size(), 36u);
    std::set<std::string> tracks;
    // The union of track codes over both days must be exactly three.
    for (const auto* day : {&sat, &sun}) {
        for (const std::string& ra : *day) {
            int n = N(ra, "登録頭数");
            EXPECT_GE(n, 8);
            EXPECT_LE(n, 18);
            tracks.insert(F(ra, "競馬場コード"));
        }
    }
    EXPECT_EQ(tracks.size(), 3u);
    for (const std::string& ra : sat) {
        // Dates are compared as eight-digit yyyymmdd strings, so string order is date order.
        EXPECT_EQ(F(ra, "データ区分"), "7");
        EXPECT_EQ(F(ra, "データ作成年月日"), kSat);
    }
    for (const std::string& ra : sun) {
        EXPECT_EQ(F(ra, "データ区分"), "2");
        EXPECT_LT(F(ra, "データ作成年月日"), kSun);
    }
    // Sunday is before its races: no results, no payouts.
    EXPECT_TRUE(Lines("RACE/RA" + kSun + "K7.txt").empty());
    EXPECT_TRUE(Lines("RACE/SE" + kSun + "K7.txt").empty());
    EXPECT_TRUE(LinesUnder("0B12/" + kSun, "HR").empty());
    // The Sunday runner records exist, but every finishing position is still "00".
    for (const std::string& se : Lines("RACE/SE" + kSun + "K2.txt")) {
        EXPECT_EQ(F(se, "データ区分"), "2");
        EXPECT_EQ(F(se, "確定着順"), "00");
    }
}

TEST(SampleContentTest, TheSpecialRacesAreThere) {
    int jump = 0, fillies = 0, handicap = 0, graded = 0;
    std::map<std::string, std::vector<std::string>> runners;
    // These prefixes take in every RA and SE file of both days. Saturday also has a K2 file beside
    // its K7 file (see OddsSnapshotsThroughTheDay), so a Saturday race can be counted twice. That
    // is harmless, because only counts above zero are checked.
    for (const std::string& se : LinesUnder("RACE/SE", "SE")) {
        runners[RaceKey(se)].push_back(se);
    }
    for (const std::string& ra : LinesUnder("RACE/RA", "RA")) {
        int track = N(ra, "トラックコード");
        // Track codes 51 to 59 count as jump races here. The bool adds 0 or 1.
        jump += track >= 51 && track <= 59;
        // A '2' as the second character of the race symbol code marks the race as fillies-only for
        // this test, so each of its runners must have sex code "2".
        if (F(ra, "競走記号コード")[1] == '2') {
            ++fillies;
            for (const std::string& se : runners[RaceKey(ra)]) {
                EXPECT_EQ(F(se, "性別コード"), "2");
            }
        }
        handicap += F(ra, "重量種別コード") == "1";
        std::string grade = F(ra, "グレードコード");
        // Grades A, B and C count as graded. Such a race needs non-blank names in all three
        // lengths and a graded-race count other than "000".
        if (grade == "A" || grade == "B" || grade == "C") {
            ++graded;
            EXPECT_NE(F(ra, "競走名本題").find_first_not_of(' '), std::string::npos);
            EXPECT_NE(F(ra, "競走名略称6文字").find_first_not_of(' '), std::string::npos);
            EXPECT_NE(F(ra, "競走名略称3文字").find_first_not_of(' '), std::string::npos);
            EXPECT_NE(F(ra, "重賞回次"), "000");
        }
    }
    EXPECT_GT(jump, 0);
    EXPECT_GT(fillies, 0);
    EXPECT_GT(handicap, 0);
    EXPECT_GT(graded, 0);
}

TEST(SampleContentTest, NoticesAndWeatherOfEveryMeeting) {
    std::vector<std::string> av = LinesUnder("0B14/", "AV");
    EXPECT_FALSE(LinesUnder("0B14/", "JC").empty());
    EXPECT_FALSE(LinesUnder("0B14/", "TC").empty());
    EXPECT_FALSE(LinesUnder("0B14/", "CC").empty());
    std::set<std::string> weather;
    for (const std::string& we : LinesUnder("0B14/", "WE")) {
        // The key is year + month-day + track, with no race number. The sets must be equal, so
        // every meeting day has weather and no weather record stands for a day without races.
        weather.insert(F(we, "開催年") + F(we, "開催月日") + F(we, "競馬場コード"));
    }
    std::set<std::string> meetings;
    for (const std::string& ra : LinesUnder("RACE/RA", "RA")) {
        meetings.insert(RaceKey(ra).substr(0, 10));
    }
    EXPECT_EQ(weather, meetings);

    // Saturday's scratch: the result record shows it, the odds cancel it.
    auto results = Results();
    bool saturdayScratch = false;
    // Only Saturday notices are checked, because Sunday has no result records.
    for (const std::string& a : av) {
        if (F(a, "開催年") + F(a, "開催月日") != kSat) {
            continue;
        }
        saturdayScratch = true;
        const std::string& se = results[RaceKey(a)][N(a, "馬番")];
        // The scratched runner has abnormality code "1", no finishing position and zero win odds.
        EXPECT_EQ(F(se, "異常区分コード"), "1");
        EXPECT_EQ(F(se, "確定着順"), "00");
        EXPECT_EQ(F(se, "単勝オッズ"), "0000");
        for (const std::string& o1 : LinesUnder("0B30/" + RaceKey(a), "O1")) {
            // The horse number picks that horse's slot in the repeated win odds field, in every
            // snapshot of the race.
            EXPECT_EQ(F(o1, "単勝オッズ.オッズ", N(a, "馬番")), "----");
        }
    }
    EXPECT_TRUE(saturdayScratch);
}

TEST(SampleContentTest, OddsSnapshotsThroughTheDay) {
    auto byRace = SnapshotsByRace();
    // 72 races is 36 on each day. Every race must have its own snapshots.
    ASSERT_EQ(byRace.size(), 72u);
    std::map<std::string, int> post; // race key -> post time hhmm
    for (const std::string& day : {kSat, kSun}) {
        for (const std::string& ra : Lines("RACE/RA" + day + "K2.txt")) {
            post[RaceKey(ra)] = N(ra, "発走時刻");
        }
    }
    // This runs after the race cards, so a start time changed on the day overrides the card's
    // time.
    for (const std::string& tc : LinesUnder("0B14/", "TC")) { // start times changed on the day
        post[RaceKey(tc)] = N(tc, "変更後発走時刻");
    }
    for (const auto& [key, paths] : byRace) {
        // At least twelve announcements during sales, from the morning
        // (by 9:00) to the last minutes before the post, the votes growing
        // with each; a race already run ends with its final odds at the post.
        const bool run = key.substr(0, 8) == kSat;
        // For example, 13 paths for a Saturday race leave 12 sales announcements once the final
        // one at the post is set aside.
        const size_t sales = paths.size() - (run ? 1 : 0);
        ASSERT_GE(sales, 12u) << key;
        // Converts hhmm to minutes, e.g. 1545 becomes 945. Subtracting 5 straight from hhmm would
        // be wrong across the hour: 1502 - 5 gives 1497.
        auto minutes = [](int hhmm) { return hhmm / 100 * 60 + hhmm % 100; };
        EXPECT_LE(std::stoi(paths.front().substr(22, 4)), 900) << key;
        const int lastSale = std::stoi(paths[sales - 1].substr(22, 4));
        EXPECT_GE(minutes(lastSale), minutes(post[key]) - 5) << key;
        EXPECT_LT(minutes(lastSale), minutes(post[key])) << key;
        if (run) {
            EXPECT_EQ(std::stoi(paths.back().substr(22, 4)), post[key]) << key;
        }
        // Starting from 0 also means the first snapshot must have a positive vote total, and each
        // later one strictly more.
        long long votes = 0;
        for (const std::string& path : paths) {
            const long long v = L(Snapshot(path)[0], "単勝票数合計");
            EXPECT_GT(v, votes) << path;
            votes = v;
        }
        for (size_t i = 0; i < paths.size(); ++i) {
            std::vector<std::string> lines = Snapshot(paths[i]);
            ASSERT_EQ(lines.size(), 6u) << paths[i];
            for (int k = 0; k < 6; ++k) {
                const std::string& o = lines[static_cast<size_t>(k)];
                EXPECT_EQ(o.substr(0, 2), "O" + std::to_string(k + 1));
                EXPECT_EQ(o[39], '7') << paths[i]; // sale flag
                EXPECT_EQ(RaceKey(o), key);
                // The announcement time in the path must match the time in each record.
                EXPECT_EQ(paths[i].substr(18, 8), F(o, "発表月日時分"));
            }
            bool last = i + 1 == paths.size();
            // The third byte of the first record is '3' only in a Saturday race's final snapshot,
            // and '1' in every other snapshot.
            char expected = key.substr(0, 8) == kSat && last ? '3' : '1';
            EXPECT_EQ(lines[0][2], expected) << paths[i];
        }
    }
}

TEST(SampleContentTest, CombinationTablesFollowTheRecordOrderAndPopularityTheOdds) {
    auto byRace = SnapshotsByRace();
    for (const auto& [key, paths] : byRace) {
        // The last snapshot holds the final odds on Saturday and the latest sales odds on Sunday.
        std::vector<std::string> o = Snapshot(paths.back());
        const int n = N(o[0], "登録頭数");
        // Win popularity ranks the odds.
        for (int a = 1; a <= n; ++a) {
            for (int b = 1; b <= n; ++b) {
                int oa = N(o[0], "単勝オッズ.オッズ", a), ob = N(o[0], "単勝オッズ.オッズ", b);
                // N gives -1 for cancelled or blank odds, so those are skipped. Equal odds put no
                // constraint on popularity.
                if (oa > 0 && ob > 0 && oa < ob) {
                    EXPECT_LT(N(o[0], "単勝オッズ.人気順", a), N(o[0], "単勝オッズ.人気順", b)) << key;
                }
            }
        }
        // Up to 28 horse-number slots exist; those past the entries are blank.
        for (int a = n + 1; a <= 28; ++a) {
            EXPECT_EQ(F(o[0], "単勝オッズ.馬番", a), "  ");
        }
        // Every quinella and trifecta entry sits where its formula puts it.
        for (int a = 1; a <= 18; ++a) {
            for (int b = a + 1; b <= 18; ++b) {
                // For example, a=3 and b=12 must read "0312" at slot PairIndex(3, 12) + 1. Any
                // pair that includes a number above n is blank.
                std::string combo = F(o[1], "馬連オッズ.組番", PairIndex(a, b) + 1);
                EXPECT_EQ(combo, b <= n ? (a < 10 ? "0" : "") + std::to_string(a) + (b < 10 ? "0" : "") +
                                              std::to_string(b)
                                        : "    ");
            }
        }
        int trifecta = 0;
        // 4896 = 18 × 17 × 16, the trifecta slots for eighteen runners.
        for (int i = 1; i <= 4896; ++i) {
            std::string combo = F(o[5], "3連単オッズ.組番", i);
            if (combo != "      ") {
                ++trifecta;
                int a = std::stoi(combo.substr(0, 2)), b = std::stoi(combo.substr(2, 2)),
                    c = std::stoi(combo.substr(4, 2));
                EXPECT_EQ(TrifectaIndex(a, b, c) + 1, i);
            }
        }
        // Every ordered triple of entries is filled, e.g. 8 runners give 8 × 7 × 6 = 336.
        EXPECT_EQ(trifecta, n * (n - 1) * (n - 2)) << key;
    }
}

TEST(SampleContentTest, SaturdayResultsAgreeWithPayoutsAndFinalOdds) {
    auto results = Results();
    auto byRace = SnapshotsByRace();
    std::vector<std::string> payouts = LinesUnder("0B12/" + kSat, "HR");
    ASSERT_EQ(payouts.size(), 36u);
    for (const std::string& hr : payouts) {
        const std::string key = RaceKey(hr);
        const auto& runners = results[key];
        std::vector<std::string> o = Snapshot(byRace[key].back());
        std::map<int, int> byPosition;
        for (const auto& [horse, se] : runners) {
            // Only runners with abnormality code "0" get a position, and their win odds and
            // popularity must be those of the final snapshot.
            if (F(se, "異常区分コード") == "0") {
                byPosition[N(se, "確定着順")] = horse;
                EXPECT_EQ(F(se, "単勝オッズ"), F(o[0], "単勝オッズ.オッズ", horse)) << key;
                EXPECT_EQ(N(se, "単勝人気順"), N(o[0], "単勝オッズ.人気順", horse)) << key;
            }
        }
        // operator[] gives 0 for a place that no runner holds.
        const int first = byPosition[1], second = byPosition[2], third = byPosition[3];
        EXPECT_EQ(N(hr, "単勝払戻.馬番"), first) << key;
        // A payout is ten times the odds field. For example, "0035" gives 35 and so a payout of
        // 350.
        EXPECT_EQ(L(hr, "単勝払戻.払戻金"), 10LL * N(o[0], "単勝オッズ.オッズ", first)) << key;
        for (int k = 1; k <= 3; ++k) {
            int h = N(hr, "複勝払戻.馬番", k);
            EXPECT_EQ(h, byPosition[k]);
            // A place payout must lie within ten times that horse's lowest and highest place odds.
            EXPECT_GE(L(hr, "複勝払戻.払戻金", k), 10LL * N(o[0], "複勝オッズ.最低オッズ", h));
            EXPECT_LE(L(hr, "複勝払戻.払戻金", k), 10LL * N(o[0], "複勝オッズ.最高オッズ", h));
        }
        // Each combination payout is read at the same slot formula the odds tables use, taken from
        // the finishing order.
        EXPECT_EQ(L(hr, "馬連払戻.払戻金"),
                  10LL * N(o[1], "馬連オッズ.オッズ", PairIndex(first, second) + 1));
        EXPECT_EQ(L(hr, "馬単払戻.払戻金"),
                  10LL * N(o[3], "馬単オッズ.オッズ", ExactaIndex(first, second) + 1));
        EXPECT_EQ(L(hr, "3連複払戻.払戻金"),
                  10LL * N(o[4], "3連複オッズ.オッズ", TrioIndex(first, second, third) + 1));
        EXPECT_EQ(L(hr, "3連単払戻.払戻金"),
                  10LL * N(o[5], "3連単オッズ.オッズ", TrifectaIndex(first, second, third) + 1));
        EXPECT_EQ(N(hr, "3連単払戻.人気順"),
                  N(o[5], "3連単オッズ.人気順", TrifectaIndex(first, second, third) + 1));
    }
    // The meeting download's payouts are the same.
    EXPECT_EQ(Lines("RACE/HR" + kSat + ".txt").size(), 36u);
}

TEST(SampleContentTest, CareersAgreeWithThePastRuns) {
    std::map<std::string, std::vector<std::string>> history;
    // Past runs are grouped by pedigree number, in file order.
    for (const std::string& se : Lines("RCVN/SE.txt")) {
        history[F(se, "血統登録番号")].push_back(se);
    }
    std::set<std::string> pastRaces;
    for (const std::string& ra : Lines("RCVN/RA.txt")) {
        pastRaces.insert(RaceKey(ra));
    }
    std::vector<std::string> um = Lines("RCVN/UM.txt");
    ASSERT_FALSE(um.empty());
    std::map<std::string, std::string> ck;
    for (const std::string& c : Lines("RCVN/CK.txt")) {
        ck[F(c, "血統登録番号")] = c;
    }
    for (const std::string& u : um) {
        const std::string ketto = F(u, "血統登録番号");
        const auto& runs = history[ketto];
        // Each horse has between three and ten past runs.
        ASSERT_GE(runs.size(), 3u) << ketto;
        ASSERT_LE(runs.size(), 10u) << ketto;
        int placings[6] = {};
        // The sentinel is above any date, so the first run passes. Strict decrease also rules out
        // two runs on the same day.
        std::string newer = "99999999";
        for (const std::string& se : runs) {
            std::string date = F(se, "開催年") + F(se, "開催月日");
            EXPECT_LT(date, newer) << ketto; // newest first
            EXPECT_LT(date, kSat);
            newer = date;
            EXPECT_TRUE(pastRaces.count(RaceKey(se))) << RaceKey(se);
            int pos = N(se, "確定着順");
            // Positions 1 to 5 go to buckets 0 to 4, and every lower position goes to bucket 5;
            // e.g. a 7th place goes to bucket 5.
            ++placings[pos <= 5 ? pos - 1 : 5];
        }
        const std::string& c = ck[ketto];
        ASSERT_FALSE(c.empty()) << ketto;
        // The horse record and the CK record must both carry these six counts, and both must add
        // up to the number of runs.
        for (const std::string& rec : {u, c}) {
            int total = 0;
            for (int k = 1; k <= 6; ++k) {
                EXPECT_EQ(N(rec, "総合着回数", k), placings[k - 1]) << ketto;
                total += N(rec, "総合着回数", k);
            }
            EXPECT_EQ(total, static_cast<int>(runs.size()));
            EXPECT_EQ(N(rec, "登録レース数"), static_cast<int>(runs.size()));
        }
    }
}

TEST(SampleContentTest, PrizeSumsAgreeWithThePastRunsBySurface) {
    std::map<std::string, int> trackOfRace;
    for (const std::string& ra : Lines("RCVN/RA.txt")) {
        trackOfRace[RaceKey(ra)] = N(ra, "トラックコード");
    }
    std::map<std::string, std::pair<long long, long long>> prizes; // flat, jump
    for (const std::string& se : Lines("RCVN/SE.txt")) {
        auto& p = prizes[F(se, "血統登録番号")];
        (trackOfRace[RaceKey(se)] >= 51 ? p.second : p.first) += L(se, "獲得本賞金");
    }
    int withPrize = 0;
    for (const char* path : {"RCVN/UM.txt", "RCVN/CK.txt"}) {
        for (const std::string& rec : Lines(path)) {
            const auto& p = prizes[F(rec, "血統登録番号")];
            EXPECT_EQ(L(rec, "平地本賞金累計"), p.first);
            EXPECT_EQ(L(rec, "障害本賞金累計"), p.second);
            // A horse with both a UM and a CK record counts twice here.
            withPrize += p.first > 0;
        }
    }
    EXPECT_GT(withPrize, 100);
}

TEST(SampleContentTest, EveryPedigreeHasItsFourteenBreedingHorses) {
    std::map<std::string, std::string> hn;
    for (const std::string& h : Lines("BLOD/HN.txt")) {
        hn[F(h, "繁殖登録番号")] = h;
    }
    std::set<std::string> birthYears;
    for (const std::string& u : Lines("RCVN/UM.txt")) {
        int born = std::stoi(F(u, "生年月日").substr(0, 4));
        // 14 ancestors over three generations: 2 parents, 4 grandparents, 8 great-grandparents.
        for (int i = 1; i <= 14; ++i) {
            const std::string number = F(u, "3代血統情報.繁殖登録番号", i);
            ASSERT_EQ(number.size(), 10u);
            ASSERT_TRUE(hn.count(number)) << number;
            const std::string& h = hn[number];
            EXPECT_EQ(F(h, "馬名"), F(u, "3代血統情報.馬名", i));
            int descendant =
                i <= 2 ? born : std::stoi(F(hn[F(u, "3代血統情報.繁殖登録番号", (i - 1) / 2)], "生年"));
            EXPECT_LT(N(h, "生年"), descendant) << number;
            birthYears.insert(F(h, "生年"));
        }
        // Slot 1 must have sex code "1" and slot 2 sex code "2".
        EXPECT_EQ(F(hn[F(u, "3代血統情報.繁殖登録番号", 1)], "性別コード"), "1");
        EXPECT_EQ(F(hn[F(u, "3代血統情報.繁殖登録番号", 2)], "性別コード"), "2");
    }
    EXPECT_GT(birthYears.size(), 20u);
}

TEST(SampleContentTest, RaceDayDataOfEveryRace) {
    // 72 is one record per race over both days.
    EXPECT_EQ(LinesUnder("0B11/", "WH").size(), 72u);
    EXPECT_EQ(LinesUnder("0B13/", "DM").size(), 72u);
    EXPECT_EQ(LinesUnder("0B17/", "TM").size(), 72u);
    std::set<std::string> owners;
    for (const std::string& bn : Lines("RCVN/BN.txt")) {
        // F has already converted the field to UTF-8, so a full-width comma can be searched for
        // directly.
        EXPECT_NE(F(bn, "服色標示").find("，"), std::string::npos);
        owners.insert(F(bn, "馬主コード"));
    }
    for (const std::string& se : LinesUnder("RACE/SE", "SE")) {
        // Every runner's owner code must have an owner record in RCVN/BN.txt.
        EXPECT_TRUE(owners.count(F(se, "馬主コード")));
    }
}

} // namespace
} // namespace pw::sample

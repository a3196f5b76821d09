/*
 * Reads one race-card record (RA) into a buffer and turns its fixed-position fields into display
 * text. DenRecord owns the buffer and the readers both classes share; each reader goes through a
 * field layout found once by record id and field name. JvDen and vDen inherit privately, publish
 * chosen readers with using-declarations and add their own condition texts, brackets and property
 * lists, while JvDen also judges pace. Jv_Open must run first: it loads the file's last record,
 * and vDen also caches its runner count there, while JvDen parses Tosu again on each call.
 */
#include "records/Den.h"

#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "text/ByteText.h"
#include "text/Cvt.h"
#include "text/FixedText.h"
#include "text/FullWidth.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <chrono>
#include <utility>

namespace pw {
namespace {

// Each layout is looked up once, at compile time, by its RA field name; the accessors below read
// through these references instead of searching by name.
constexpr const FieldLayout& kDataKubun = LayoutField("RA", "データ区分");
constexpr const FieldLayout& kYear = LayoutField("RA", "開催年");
constexpr const FieldLayout& kMonthDay = LayoutField("RA", "開催月日");
constexpr const FieldLayout& kBaba = LayoutField("RA", "競馬場コード");
constexpr const FieldLayout& kKaiji = LayoutField("RA", "開催回");
constexpr const FieldLayout& kNichi = LayoutField("RA", "開催日目");
constexpr const FieldLayout& kRace = LayoutField("RA", "レース番号");
constexpr const FieldLayout& kHondai = LayoutField("RA", "競走名本題");
constexpr const FieldLayout& kFukudai = LayoutField("RA", "競走名副題");
constexpr const FieldLayout& kRyakusyo10 = LayoutField("RA", "競走名略称10文字");
constexpr const FieldLayout& kRyakusyo6 = LayoutField("RA", "競走名略称6文字");
constexpr const FieldLayout& kRyakusyo3 = LayoutField("RA", "競走名略称3文字");
constexpr const FieldLayout& kKai = LayoutField("RA", "重賞回次");
constexpr const FieldLayout& kGrade = LayoutField("RA", "グレードコード");
constexpr const FieldLayout& kSyubetu = LayoutField("RA", "競走種別コード");
constexpr const FieldLayout& kKigo = LayoutField("RA", "競走記号コード");
constexpr const FieldLayout& kJuryo = LayoutField("RA", "重量種別コード");
constexpr const FieldLayout& kJokenYoungest = LayoutField("RA", "競走条件コード 最若年条件");
constexpr const FieldLayout& kKyori = LayoutField("RA", "距離");
constexpr const FieldLayout& kTrack = LayoutField("RA", "トラックコード");
constexpr const FieldLayout& kHonsyokin = LayoutField("RA", "本賞金");
constexpr const FieldLayout& kHasso = LayoutField("RA", "発走時刻");
constexpr const FieldLayout& kToroku = LayoutField("RA", "登録頭数");
constexpr const FieldLayout& kSyusso = LayoutField("RA", "出走頭数");
constexpr const FieldLayout& kJotaiSiba = LayoutField("RA", "芝馬場状態コード");
constexpr const FieldLayout& kJotaiDirt = LayoutField("RA", "ダート馬場状態コード");
constexpr const FieldLayout& kLapTime = LayoutField("RA", "ラップタイム");
constexpr const FieldLayout& kMileTime = LayoutField("RA", "障害マイルタイム");

// The record length handed to the buffer's Load.
constexpr int kLineLength = 1272;

// Number of characters of a UTF-8 text.
size_t CharCount(std::string_view s) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each character counts
    // once: "Ｇ１" is 6 bytes but 2 characters.
    size_t n = 0;
    for (unsigned char c : s) {
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

// The first n characters of a UTF-8 text.
std::string FirstChars(std::string_view s, size_t n) {
    // Steps over one lead byte and then its continuation bytes per character, so a multi-byte
    // character is never split; n = 2 on four full-width characters keeps 6 bytes.
    size_t i = 0;
    while (i < s.size() && n > 0) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) {
            ++i;
        }
        --n;
    }
    return std::string(s.substr(0, i));
}

std::string RemoveAll(std::string s, std::string_view what) {
    // The search resumes at p itself because erase moves the following text into p, so adjacent
    // copies are removed as well.
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p)) {
        s.erase(p, what.size());
    }
    return s;
}

// The pace letter for a lap sum: "H" up to hMax, "M" up to mMax, "S" above.
std::string PaceOf(int t, int hMax, int mMax) {
    // Both limits are inclusive: with hMax 460 and mMax 480, t = 460 is "H", 461..480 is "M" and
    // 481 is "S".
    if (t <= hMax) {
        return "H";
    }
    if (t <= mMax) {
        return "M";
    }
    return "S";
}

// One distance band of a pace table: lap sums up to hMax are "H", up to mMax "M".
struct PaceBand {
    // from and to are an inclusive distance range; hMax and mMax go to PaceOf.
    int from, to, hMax, mMax;
};

// Good going on turf, or dirt that is slightly heavy or heavy.
constexpr PaceBand kPaceRyo[] = {
    {400, 1200, 340, 359}, {1201, 1600, 460, 480}, {1601, 2200, 580, 600}, {2201, 9999, 591, 610}};
// Heavy or bad turf, good or bad dirt.
constexpr PaceBand kPaceOmo[] = {
    {400, 1200, 350, 365}, {1201, 1600, 469, 490}, {1601, 2200, 589, 610}, {2201, 9999, 594, 615}};

// The first band whose inclusive range holds the distance decides; a distance below 400 or above
// 9999 matches none and gives " ". Example: 1600 on kPaceRyo with t = 455 falls in {1201, 1600,
// 460, 480} and gives "H".
std::string PaceByTable(const PaceBand (&table)[4], int distance, int t) {
    for (const PaceBand& band : table) {
        if (distance >= band.from && distance <= band.to) {
            return PaceOf(t, band.hMax, band.mMax);
        }
    }
    return " ";
}

} // namespace

// ---- DenRecord -------------------------------------------------------------

bool DenRecord::Load(const std::string& path) {
    // The buffer reads the file's last record of kLineLength bytes; its result is what File()
    // reports afterwards.
    return buffer_.Load(path, kLineLength);
}

std::string DenRecord::Year() const {
    return FieldText(buffer_.Bytes(), kYear);
}
std::string DenRecord::Month() const {
    // Month and Day split the 4-byte month-day field: "0105" gives "01" and "05".
    return buffer_.Text(kMonthDay.pos, 2);
}
std::string DenRecord::Day() const {
    return buffer_.Text(kMonthDay.pos + 2, 2);
}
std::string DenRecord::BabaNo() const {
    return FieldText(buffer_.Bytes(), kBaba);
}
std::string DenRecord::Baba() const {
    return CvtBaba(BabaNo());
}
std::string DenRecord::Kaiji() const {
    return FieldText(buffer_.Bytes(), kKaiji);
}
std::string DenRecord::Nichi() const {
    return FieldText(buffer_.Bytes(), kNichi);
}
std::string DenRecord::Race() const {
    return FieldText(buffer_.Bytes(), kRace);
}
std::string DenRecord::Hondai() const {
    // Hondai, Fukudai and Ryakusyo10 are trimmed; Ryakusyo6 and Ryakusyo3 keep their padding,
    // which Ryakusyo4 searches through.
    return std::string(TrimSpaces(FieldText(buffer_.Bytes(), kHondai)));
}
std::string DenRecord::Fukudai() const {
    return std::string(TrimSpaces(FieldText(buffer_.Bytes(), kFukudai)));
}
std::string DenRecord::Ryakusyo10() const {
    return std::string(TrimSpaces(FieldText(buffer_.Bytes(), kRyakusyo10)));
}
std::string DenRecord::Ryakusyo6() const {
    return FieldText(buffer_.Bytes(), kRyakusyo6);
}
std::string DenRecord::Ryakusyo3() const {
    return FieldText(buffer_.Bytes(), kRyakusyo3);
}

std::string DenRecord::Kai() const {
    std::string edition = FieldText(buffer_.Bytes(), kKai);
    // "000" is a race without editions; a blank or damaged field reads the same.
    if (Val(edition) <= 0) {
        return {};
    }
    return "第" + FixNum(edition, 3) + "回";
}

std::string DenRecord::Grade() const {
    return CvtGrade(FieldText(buffer_.Bytes(), kGrade));
}
std::string DenRecord::Sara() const {
    return CvtSyubetu(FieldText(buffer_.Bytes(), kSyubetu));
}
std::string DenRecord::Kigo() const {
    return CvtKigo(FieldText(buffer_.Bytes(), kKigo));
}
std::string DenRecord::Juryo() const {
    return CvtJuryo(FieldText(buffer_.Bytes(), kJuryo));
}
std::string DenRecord::Kyori() const {
    return FieldText(buffer_.Bytes(), kKyori);
}
std::string DenRecord::Track() const {
    return CvtTrack(FieldText(buffer_.Bytes(), kTrack));
}
std::string DenRecord::TrackRyaku() const {
    return CvtTrackRyaku(FieldText(buffer_.Bytes(), kTrack));
}
std::string DenRecord::TrackRL() const {
    return CvtTrackRL(FieldText(buffer_.Bytes(), kTrack));
}
std::string DenRecord::TrackUchiSoto() const {
    return CvtTrackUchiSoto(FieldText(buffer_.Bytes(), kTrack));
}

std::string DenRecord::Honsyokin(int i) const {
    // An index outside the layout's entries gives ""; only the first 6 bytes of entry i are read.
    if (!kHonsyokin.HasEntry(i)) {
        return {};
    }
    return buffer_.Text(kHonsyokin.Position(i), 6);
}

std::string DenRecord::HassoTime() const {
    return FieldText(buffer_.Bytes(), kHasso);
}
std::string DenRecord::JotaiSiba() const {
    return CvtBabaJotai(FieldText(buffer_.Bytes(), kJotaiSiba));
}
std::string DenRecord::JotaiDirt() const {
    return CvtBabaJotai(FieldText(buffer_.Bytes(), kJotaiDirt));
}

std::string DenRecord::LapTime(int i) const {
    if (!kLapTime.HasEntry(i)) {
        return {};
    }
    return FieldText(buffer_.Bytes(), kLapTime, i);
}

std::string DenRecord::SyogaiMileTime() const {
    return FieldText(buffer_.Bytes(), kMileTime);
}

std::string DenRecord::xDate() const {
    return Year() + Month() + Day();
}

std::string DenRecord::SlashDate() const {
    // Unlike xDate, which concatenates the field reads unchecked, this gives "" when no record is
    // loaded.
    if (!File()) {
        return {};
    }
    return Year() + "/" + Month() + "/" + Day();
}

// The year must read 4 characters and month and day 2 each, and the date must be valid; otherwise
// "".
std::string DenRecord::Week() const {
    using namespace std::chrono;
    std::string y = Year();
    std::string m = Month();
    std::string d = Day();
    if (y.size() != 4 || m.size() != 2 || d.size() != 2) {
        return {};
    }
    year_month_day date{year{static_cast<int>(Val(y))}, month{static_cast<unsigned>(Val(m))},
                        day{static_cast<unsigned>(Val(d))}};
    if (!date.ok()) {
        return {};
    }
    static constexpr const char* kNames[] = {"日", "月", "火", "水", "木", "金", "土"};
    // c_encoding() is 0 for Sunday through 6 for Saturday, which is why the table starts with 日.
    return kNames[weekday{sys_days{date}}.c_encoding()];
}

std::string DenRecord::DateBabaRace() const {
    return xDate() + BabaNo() + Race();
}

std::string DenRecord::StartTime() const {
    std::string h = HassoTime();
    if (h.empty()) {
        return {};
    }
    // "1540" becomes "15:40"; a value of two characters or fewer ends with ":" and nothing after
    // it.
    return h.substr(0, 2) + ":" + (h.size() > 2 ? h.substr(2) : std::string());
}

std::string DenRecord::TorokuField() const {
    return FieldText(buffer_.Bytes(), kToroku);
}
std::string DenRecord::SyussoField() const {
    return FieldText(buffer_.Bytes(), kSyusso);
}

std::string DenRecord::Tosu() const {
    std::string toroku = TorokuField();
    // Only the exact text "00" falls back to the started count; any other value, blank included,
    // is returned unchanged.
    return toroku == "00" ? SyussoField() : toroku;
}

std::string DenRecord::DataKubun() const {
    return FieldText(buffer_.Bytes(), kDataKubun);
}

// A grade other than "特別" wins; otherwise the youngest-age condition code decides: 1..99 are
// hundreds (5 gives "500"), 100 is "１億", 701..703 are named, 999 is "OP" and any other code gives
// "".
std::string DenRecord::Class() const {
    std::string g = Grade();
    if (!g.empty() && g != "特別") {
        return g;
    }
    int n = static_cast<int>(Val(FieldText(buffer_.Bytes(), kJokenYoungest)));
    if (n >= 1 && n <= 99) {
        return std::to_string(n * 100);
    }
    switch (n) {
    case 100:
        return "１億";
    case 701:
        return "新馬";
    case 702:
        return "未出走";
    case 703:
        return "未勝利";
    case 999:
        return "OP";
    default:
        return {};
    }
}

// Same codes as Class without looking at the grade: 1..99 gain "万" (5 gives "500万") and code 999
// returns the caller's open-race text.
std::string DenRecord::JokenText(std::string_view opText) const {
    int n = static_cast<int>(Val(FieldText(buffer_.Bytes(), kJokenYoungest)));
    if (n >= 1 && n <= 99) {
        return std::to_string(n * 100) + "万";
    }
    switch (n) {
    case 100:
        return "１億";
    case 701:
        return "新馬";
    case 702:
        return "未出走";
    case 703:
        return "未勝利";
    case 999:
        return std::string(opText);
    default:
        return {};
    }
}

// Up to 8 runners each horse has its own bracket. Above 8, each bracket holds a = n / 8 horses and
// the last n % 8 brackets one more; numbers beyond the smaller brackets are counted from the back
// in groups of a + 1. For n = 10: a = 1, numbers 1..6 get brackets 1..6, 7 and 8 get 7, 9 and 10
// get 8.
int DenRecord::Bracket(int n, int u) {
    if (u < 1) {
        return 0;
    }
    if (n <= 8) {
        return u <= 8 ? u : 0;
    }
    if (u > n) {
        return 0;
    }
    int a = n / 8;
    if ((8 - n % 8) * a < u) {
        return 8 - (n - u) / (a + 1);
    }
    return (u - 1) / a + 1;
}

// ---- JvDen -----------------------------------------------------------------

void JvDen::Jv_Open(const std::string& path) {
    // Load's result is not kept here; callers check File() afterwards.
    Load(path);
}

bool JvDen::DataKubunSei() const {
    std::string k = DataKubun();
    // Five data-kind codes count; vDen accepts only 5, 6 and 7.
    return k == "5" || k == "6" || k == "7" || k == "A" || k == "B";
}

// A real grade is widened to full width; otherwise the condition comes from JokenText with "オープン"
// for open races.
std::string JvDen::JokenWide() const {
    std::string g = Grade();
    if (!g.empty() && g != "特別") {
        return ToFullWidth(g);
    }
    return JokenText("オープン");
}

// Grades of 1 to 3 characters are widened; a longer grade is returned as it is.
std::string JvDen::JokenRyaku() const {
    std::string g = Grade();
    if (!g.empty() && g != "特別") {
        size_t n = CharCount(g);
        return n >= 1 && n <= 3 ? ToFullWidth(g) : g;
    }
    return JokenText("ＯＰ");
}

namespace {
// Whether the race is for fillies and mares only (second symbol character "2").
bool FilliesOnly(const RecordBuffer& buffer) {
    // Reads the first byte of the symbol-code field straight from the raw record; a record too
    // short to reach it counts as not fillies-only.
    std::string_view code = buffer.Bytes();
    return code.size() > static_cast<size_t>(kKigo.pos) && code[static_cast<size_t>(kKigo.pos)] == '2';
}
} // namespace

// Without a record this returns "" rather than the padded forms below.
std::string JvDen::JokenKigo() const {
    if (!File()) {
        return {};
    }
    if (FilliesOnly(buffer_)) {
        std::string c = Class();
        // A class of up to two characters ("OP") is widened before being fitted into 4 bytes after
        // "牝".
        if (CharCount(c) <= 2) {
            c = ToFullWidth(c);
        }
        return "牝" + FixLeft(c, 4);
    }
    return FixRight(JokenRyaku(), 6);
}

// Fillies-and-mares races give the class with "牝" appended; others two spaces.
std::string JvDen::Kigo2() const {
    if (!File()) {
        return {};
    }
    return FilliesOnly(buffer_) ? Class() + "牝" : "  ";
}

// Weight codes 0 to 4 map to 4-byte texts; any other code, blank included, gives "".
std::string JvDen::Juryo2() const {
    std::string code = FieldText(buffer_.Bytes(), kJuryo);
    if (code == "0") {
        return "    ";
    }
    if (code == "1") {
        return "Ｈ　";
    }
    if (code == "2") {
        return "別定";
    }
    if (code == "3") {
        return "馬齢";
    }
    if (code == "4") {
        return "定量";
    }
    return {};
}

// The first matching rule wins: parentheses removed; a 金杯 race named after its track; カップ
// shortened to Ｃ; ステークス to Ｓ; or the 6-character name from where the 3-character name starts. The
// result is cut to 8 bytes.
std::string JvDen::Ryakusyo4() const {
    if (!File()) {
        return {};
    }
    std::string s = Ryakusyo6();
    std::string t = Ryakusyo3();
    std::string name = s;
    size_t p = 0;
    if (s.find("（") != std::string::npos) {
        name = FixLeft(RemoveAll(RemoveAll(s, "（"), "）"), 12);
    } else if (t.find("金杯") != std::string::npos) {
        std::string baba = Baba();
        if (s.find(baba) != std::string::npos) {
            name = FirstChars(s, 2) + "金杯";
        } else {
            name = FixLeft(baba, 4) + "金杯";
        }
    } else if (p = s.find("カップ"), p != std::string::npos && p > 0) {
        name = s.substr(0, p) + "Ｃ";
    } else if (p = s.find("ステークス"), p != std::string::npos && p > 0) {
        name = s.substr(0, p) + "Ｓ";
    } else if (p = s.find(t), MidByte(s, 1, 6) != t && p != std::string::npos) {
        name = FixLeft(s.substr(p), 12);
    }
    return MidByte(name, 1, 8);
}

// Distance picks the lap count: 600..1200 sums 3 laps, 1201..1600 4 and 1601 or more 5; below 600
// no laps are summed and the result is 0. Example for 1400: 117 + 110 + 115 + 118 = 460.
int JvDen::LapSum() const {
    int kyori = static_cast<int>(Val(Kyori()));
    int k = 0;
    if (kyori >= 600 && kyori <= 1200) {
        k = 3;
    } else if (kyori >= 1201 && kyori <= 1600) {
        k = 4;
    } else if (kyori >= 1601 && kyori <= 9999) {
        k = 5;
    }
    int t = 0;
    for (int i = 1; i <= k; ++i) {
        t += static_cast<int>(Val(LapTime(i)));
    }
    return t;
}

std::string JvDen::Pace() const {
    if (!File()) {
        return {};
    }
    std::string surface = TrackRyaku();
    if (surface == "障") {
        // Steeplechases use the mile time: 0 means no time, ≤1469 is "H", ≤1500 "M", 1501..1599 or
        // 2000 and over "S", and 1600..1999 stays " ".
        int m = static_cast<int>(Val(SyogaiMileTime()));
        if (m == 0) {
            return " ";
        }
        if (m <= 1469) {
            return "H";
        }
        if (m <= 1500) {
            return "M";
        }
        if (m <= 1599 || m >= 2000) {
            return "S";
        }
        return " ";
    }
    int t = LapSum();
    // A zero lap sum, from a short distance or missing laps, gives " " instead of "H".
    if (t == 0) {
        return " ";
    }
    bool turf = surface == "芝";
    std::string going = FieldText(buffer_.Bytes(), turf ? kJotaiSiba : kJotaiDirt);
    // Turf: good and slightly heavy run fast, heavy and bad slow; dirt the
    // other way round for good and heavy, bad being slow on both.
    bool ryo;
    // Turf codes 1 and 2 use the good-going table and 3 and 4 the heavy one; dirt codes 2 and 3
    // use the good table and 1 and 4 the heavy one; any other code gives " ".
    if (going == "1") {
        ryo = turf;
    } else if (going == "2") {
        ryo = true;
    } else if (going == "3") {
        ryo = !turf;
    } else if (going == "4") {
        ryo = false;
    } else {
        return " ";
    }
    return ryo ? Pace_Ryo(t) : Pace_Omo(t);
}

std::string JvDen::Pace_LapTime() const {
    int t = LapSum();
    return t == 0 ? std::string() : std::to_string(t);
}

std::string JvDen::Pace_Ryo(int t) const {
    return PaceByTable(kPaceRyo, static_cast<int>(Val(Kyori())), t);
}

std::string JvDen::Pace_Omo(int t) const {
    return PaceByTable(kPaceOmo, static_cast<int>(Val(Kyori())), t);
}

// Tosu is parsed again on each call, so this follows the loaded record.
int JvDen::Wakjun(int u) const {
    return File() ? Bracket(static_cast<int>(Val(Tosu())), u) : 0;
}

// Sums the digits of yyyymmdd, then sums the digits of that sum until one digit is left: a digit
// sum of 25 gives 2 + 5 = 7.
std::string JvDen::LuckeyNumber() const {
    if (!File()) {
        return {};
    }
    int sum = 0;
    for (char c : xDate()) {
        if (c >= '0' && c <= '9') {
            sum += c - '0';
        }
    }
    while (sum >= 10) {
        int next = 0;
        for (; sum > 0; sum /= 10) {
            next += sum % 10;
        }
        sum = next;
    }
    return std::to_string(sum);
}

// Indexed entries run over the layout's entry counts; brackets are listed only up to the runner
// count, capped at 18.
PropertyList JvDen::Properties() const {
    PropertyList p = {
        {"File", FlagText(File())},
        {"Year", Year()},
        {"Month", Month()},
        {"Day", Day()},
        {"BabaNo", BabaNo()},
        {"Baba", Baba()},
        {"Kaiji", Kaiji()},
        {"Nichi", Nichi()},
        {"Race", Race()},
        {"Hondai", Hondai()},
        {"Fukudai", Fukudai()},
        {"Ryakusyo10", Ryakusyo10()},
        {"Ryakusyo6", Ryakusyo6()},
        {"Ryakusyo3", Ryakusyo3()},
        {"Kai", Kai()},
        {"Grade", Grade()},
        {"Sara", Sara()},
        {"Kigo", Kigo()},
        {"Juryo", Juryo()},
        {"Kyori", Kyori()},
        {"Track", Track()},
        {"TrackRyaku", TrackRyaku()},
        {"TrackRL", TrackRL()},
        {"TrackUchiSoto", TrackUchiSoto()},
    };
    for (int i = 1; i <= kHonsyokin.count; ++i) {
        p.emplace_back("Honsyokin(" + std::to_string(i) + ")", Honsyokin(i));
    }
    p.emplace_back("HassoTime", HassoTime());
    p.emplace_back("TosuToroku", TosuToroku());
    p.emplace_back("TosuSyusso", TosuSyusso());
    p.emplace_back("JotaiSiba", JotaiSiba());
    p.emplace_back("JotaiDirt", JotaiDirt());
    for (int i = 1; i <= kLapTime.count; ++i) {
        p.emplace_back("LapTime(" + std::to_string(i) + ")", LapTime(i));
    }
    p.emplace_back("SyogaiMileTime", SyogaiMileTime());
    p.emplace_back("xDate", xDate());
    p.emplace_back("JvDate", JvDate());
    p.emplace_back("Week", Week());
    p.emplace_back("DateBabaRace", DateBabaRace());
    p.emplace_back("StartTime", StartTime());
    p.emplace_back("Tosu", Tosu());
    p.emplace_back("DataKubunSei", FlagText(DataKubunSei()));
    p.emplace_back("Class", Class());
    p.emplace_back("JokenWide", JokenWide());
    p.emplace_back("JokenRyaku", JokenRyaku());
    p.emplace_back("JokenKigo", JokenKigo());
    p.emplace_back("Kigo2", Kigo2());
    p.emplace_back("Juryo2", Juryo2());
    p.emplace_back("Ryakusyo4", Ryakusyo4());
    p.emplace_back("Pace", Pace());
    p.emplace_back("Pace_LapTime", Pace_LapTime());
    int runners = static_cast<int>(Val(Tosu()));
    for (int u = 1; u <= runners && u <= 18; ++u) {
        p.emplace_back("Wakjun(" + std::to_string(u) + ")", std::to_string(Wakjun(u)));
    }
    p.emplace_back("LuckeyNumber", LuckeyNumber());
    return p;
}

// ---- vDen ------------------------------------------------------------------

vDen::vDen(std::string denDir) : denDir_(std::move(denDir)) {}

// The count is cleared first so a failed load leaves 0 instead of the previous race's count; the
// path is the folder, the name and ".txt" joined directly.
void vDen::Jv_Open(const std::string& name) {
    tosu_ = 0;
    if (Load(denDir_ + name + ".txt")) {
        tosu_ = static_cast<std::int16_t>(Val(Tosu()));
    }
}

// Only 5, 6 and 7 count here, unlike JvDen, which also accepts A and B.
bool vDen::DataKubunSei() const {
    std::string k = DataKubun();
    return k == "5" || k == "6" || k == "7";
}

// Unlike JvDen, the grade is not widened and open races read ASCII "OP".
std::string vDen::JokenRyaku() const {
    std::string g = Grade();
    if (!g.empty() && g != "特別") {
        return g;
    }
    return JokenText("OP");
}

// Uses the count cached at Jv_Open instead of parsing Tosu again.
int vDen::Wakjun(int u) const {
    return File() ? Bracket(tosu_, u) : 0;
}

PropertyList vDen::Properties() const {
    PropertyList p = {
        {"File", FlagText(File())},
        {"Year", Year()},
        {"Month", Month()},
        {"Day", Day()},
        {"BabaNo", BabaNo()},
        {"Baba", Baba()},
        {"Race", Race()},
        {"Hondai", Hondai()},
        {"Kai", Kai()},
        {"Grade", Grade()},
        {"Sara", Sara()},
        {"Kigo", Kigo()},
        {"Kyori", Kyori()},
        {"Track", Track()},
        {"TrackRyaku", TrackRyaku()},
        {"TrackRL", TrackRL()},
        {"HassoTime", HassoTime()},
        {"StartTime", StartTime()},
        {"TorokuTosu", TorokuTosu()},
        {"SyussoTosu", SyussoTosu()},
        {"Tosu", Tosu()},
        {"xDate", xDate()},
        {"JraDate", JraDate()},
        {"Week", Week()},
        {"DataKubunSei", FlagText(DataKubunSei())},
        {"JokenRyaku", JokenRyaku()},
    };
    // Brackets are listed for numbers 1 up to the cached runner count, never past 18.
    for (int u = 1; u <= tosu_ && u <= 18; ++u) {
        p.emplace_back("Wakjun(" + std::to_string(u) + ")", std::to_string(Wakjun(u)));
    }
    return p;
}

} // namespace pw

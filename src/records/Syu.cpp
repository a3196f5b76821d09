/*
 * Reads a horse's career-statistics record and turns its groups of placing counts into record
 * strings, aptitude flags and stacked text blocks. The name tables map a distance band (1..9) or a
 * track index (1..10) to a named field layout fetched through Named. Public indexed getters check
 * the index themselves, while the private helpers rely on their callers. Moded is the shared step:
 * one group gives either its record string or a "1"/"0" aptitude flag. Sei_Jyo, the distance
 * methods, Seiseki_Chaku and Seiseki_Chaku_Track all build on it, and most combining methods check
 * File first.
 */
#include "records/Syu.h"

#include "records/layout/RecordLayouts.h"

#include <array>

namespace pw {

namespace {

// Field names of the turf distance-band groups. Band b sits at index b-1, in the order of the
// bounds in KyoriBand.
constexpr std::array<std::string_view, 9> kKyoriSiba = {
    "芝1200以下着回数",  "芝1201-1400着回数", "芝1401-1600着回数", "芝1601-1800着回数", "芝1801-2000着回数",
    "芝2001-2200着回数", "芝2201-2400着回数", "芝2401-2800着回数", "芝2801以上着回数"};
constexpr std::array<std::string_view, 9> kKyoriDirt = {
    "ダ1200以下着回数",  "ダ1201-1400着回数", "ダ1401-1600着回数", "ダ1601-1800着回数", "ダ1801-2000着回数",
    "ダ2001-2200着回数", "ダ2201-2400着回数", "ダ2401-2800着回数", "ダ2801以上着回数"};
// Field names of the per-track groups. Track code t sits at index t-1, and the three track tables
// share that order.
constexpr std::array<std::string_view, 10> kJyoSiba = {
    "sapporo turf placing counts", "hakodate turf placing counts", "fukushima turf placing counts",
    "niigata turf placing counts", "tokyo turf placing counts",    "nakayama turf placing counts",
    "chukyo turf placing counts",  "kyoto turf placing counts",    "hanshin turf placing counts",
    "kokura turf placing counts"};
constexpr std::array<std::string_view, 10> kJyoDirt = {
    "sapporo dirt placing counts", "hakodate dirt placing counts", "fukushima dirt placing counts",
    "niigata dirt placing counts", "tokyo dirt placing counts",    "nakayama dirt placing counts",
    "chukyo dirt placing counts",  "kyoto dirt placing counts",    "hanshin dirt placing counts",
    "kokura dirt placing counts"};
constexpr std::array<std::string_view, 10> kJyoJump = {
    "sapporo obstacle placing counts",   "hakodate obstacle placing counts",
    "fukushima obstacle placing counts", "niigata obstacle placing counts",
    "tokyo obstacle placing counts",     "nakayama obstacle placing counts",
    "chukyo obstacle placing counts",    "kyoto obstacle placing counts",
    "hanshin obstacle placing counts",   "kokura obstacle placing counts"};

// Labels written vertically over two lines: tracks 01..10 and distance bands 1..9.
constexpr std::array<std::string_view, 10> kTrackFirst = {"札", "函", "福", "新", "東",
                                                          "中", "中", "京", "阪", "小"};
constexpr std::array<std::string_view, 10> kTrackSecond = {"幌", "館", "島", "潟", "京",
                                                           "山", "京", "都", "神", "倉"};
// Read down, a band's two characters give its upper bound: band 1 is 千 over 二 (1200), band 3 千
// over 六 (1600), band 9 三 over 千 (3000).
constexpr std::array<std::string_view, 9> kBandFirst = {"千", "千", "千", "千", "二", "二", "二", "二", "三"};
constexpr std::array<std::string_view, 9> kBandSecond = {"二", "四", "六", "八", "千",
                                                         "二", "四", "八", "千"};

// Track code "01".."10" as 1..10; anything else 0.
int TrackIndex(std::string_view track) {
    static constexpr std::string_view kCodes[10] = {"01", "02", "03", "04", "05",
                                                    "06", "07", "08", "09", "10"};
    for (int i = 0; i < 10; ++i) {
        if (track == kCodes[i]) {
            return i + 1;
        }
    }
    return 0;
}

// The argument must be at least 1: 1 gives index 0 and 10 gives index 9.
size_t At(int oneBased) {
    return static_cast<size_t>(oneBased - 1);
}

} // namespace

JvSYU::JvSYU() : CareerRecord("CK") {}

void JvSYU::Jv_Open(const std::string& path) {
    Open(path);
}

std::string JvSYU::DataKubun() const {
    std::string code = Field(Named("データ区分"));
    if (code == "1") {
        return "新規馬名登録";
    }
    if (code == "2") {
        return "馬名変更";
    }
    if (code == "0") {
        return "該当レコード削除";
    }
    return {};
}

// A band outside 1..9 gives "" before the table is indexed. The other indexed getters below check
// the same way against their own table sizes.
std::string JvSYU::ChakuKyoriSiba(int b, int n) const {
    return b >= 1 && b <= 9 ? CountText(Named(kKyoriSiba[At(b)]), n) : std::string();
}

std::string JvSYU::ChakuKyoriDirt(int b, int n) const {
    return b >= 1 && b <= 9 ? CountText(Named(kKyoriDirt[At(b)]), n) : std::string();
}

std::string JvSYU::ChakuJyoSiba(int t, int n) const {
    return t >= 1 && t <= 10 ? CountText(Named(kJyoSiba[At(t)]), n) : std::string();
}

std::string JvSYU::ChakuJyoDirt(int t, int n) const {
    return t >= 1 && t <= 10 ? CountText(Named(kJyoDirt[At(t)]), n) : std::string();
}

std::string JvSYU::ChakuJyoJump(int t, int n) const {
    return t >= 1 && t <= 10 ? CountText(Named(kJyoJump[At(t)]), n) : std::string();
}

std::string JvSYU::Sei_Turf() const {
    return RecordOf({&Named("芝直着回数"), &Named("芝右着回数"), &Named("芝左着回数"), &Named("ダ直着回数"),
                     &Named("ダ右着回数"), &Named("ダ左着回数")});
}

// Sums count n across flat categories 1-6 from ChakuBaba. For example, wins of 2, 0, 1, 0, 0, 0
// give "3".
std::string JvSYU::Sei_Turf_Chaku(int n) const {
    if (!File() || n < 1 || n > 6) {
        return {};
    }
    int sum = 0;
    for (int c = 1; c <= 6; ++c) {
        sum += Whole(ChakuBaba(c, n));
    }
    return std::to_string(sum);
}

std::string JvSYU::Sei_Jump_Chaku(int n) const {
    if (!File() || n < 1 || n > 6) {
        return {};
    }
    return std::to_string(Whole(ChakuBaba(7, n)));
}

int JvSYU::KyoriBand(std::string_view distance) {
    // An empty or all-space distance has no band, so a blank distance is never read as a number.
    if (distance.find_first_not_of(' ') == std::string_view::npos) {
        return 0;
    }
    static constexpr int kUpper[8] = {1200, 1400, 1600, 1800, 2000, 2200, 2400, 2800};
    int metres = Whole(distance);
    // The first upper bound not below the distance gives the band: 1600 gives band 3, 1601 band 4,
    // and anything over 2800, such as 3000, band 9.
    for (int b = 0; b < 8; ++b) {
        if (metres <= kUpper[b]) {
            return b + 1;
        }
    }
    return 9;
}

// band must be 1..9. The Sei_T accessors pass fixed bands, and Sei_Kyori passes only a non-zero
// KyoriBand.
std::string JvSYU::KyoriBoth(int band) const {
    return RecordOf({&Named(kKyoriSiba[At(band)]), &Named(kKyoriDirt[At(band)])});
}

std::string JvSYU::Sei_Kyori(std::string_view distance) const {
    if (!File()) {
        return {};
    }
    int band = KyoriBand(distance);
    // A blank distance gives kNoRecord instead of a record.
    return band == 0 ? kNoRecord : KyoriBoth(band);
}

std::string JvSYU::Moded(const FieldLayout& group, int mode) const {
    if (!File()) {
        return {};
    }
    if (mode != 1) {
        return RecordOf({&group});
    }
    // p sums placings 1-3 of the group and r sums placings 4-6.
    int p = Num(group, 1) + Num(group, 2) + Num(group, 3);
    int r = Num(group, 4) + Num(group, 5) + Num(group, 6);
    // The group is apt when it has more top-three finishes than other finishes over five or more
    // runs, or at least three top-three finishes in four runs or fewer. So p 4, r 2 passes the
    // first test, p 3, r 1 passes the second, and p 2, r 0 fails both.
    bool apt = (p - 1 >= r && p + r > 4) || (p > 2 && r < 3 && p + r < 5);
    return apt ? "1" : "0";
}

std::string JvSYU::Sei_Kyori_Siba(std::string_view distance, int mode) const {
    if (!File()) {
        return {};
    }
    int band = KyoriBand(distance);
    return band == 0 ? kNoRecord : Moded(Named(kKyoriSiba[At(band)]), mode);
}

std::string JvSYU::Sei_Kyori_Dirt(std::string_view distance, int mode) const {
    if (!File()) {
        return {};
    }
    int band = KyoriBand(distance);
    return band == 0 ? kNoRecord : Moded(Named(kKyoriDirt[At(band)]), mode);
}

// t must be 1..10. Sei_Jyo passes a TrackIndex already checked non-zero, and the named accessors
// pass fixed numbers.
std::string JvSYU::JyoSiba(int t, int mode) const {
    return Moded(Named(kJyoSiba[At(t)]), mode);
}

std::string JvSYU::JyoDirt(int t, int mode) const {
    return Moded(Named(kJyoDirt[At(t)]), mode);
}

std::string JvSYU::JyoJump(int t, int mode) const {
    return Moded(Named(kJyoJump[At(t)]), mode);
}

std::string JvSYU::JyoTurf(int t) const {
    return RecordOf({&Named(kJyoSiba[At(t)]), &Named(kJyoDirt[At(t)])});
}

// An unknown track code gives kNoRecord whatever the surface. Any surface text other than 障, 芝 or
// ダ falls back to the turf-and-dirt record and ignores mode.
std::string JvSYU::Sei_Jyo(std::string_view surface, std::string_view track, int mode) const {
    if (!File()) {
        return {};
    }
    int t = TrackIndex(track);
    if (t == 0) {
        return kNoRecord;
    }
    if (surface == "障") {
        return JyoJump(t, mode);
    }
    if (surface == "芝") {
        return JyoSiba(t, mode);
    }
    if (surface == "ダ") {
        return JyoDirt(t, mode);
    }
    return JyoTurf(t);
}

std::string JvSYU::Seiseki_Chaku(std::string_view surface, std::string_view track, std::string_view direction,
                                 std::string_view distance) const {
    if (!File()) {
        return {};
    }
    const int t = TrackIndex(track);
    // An unknown track leaves both labels empty, so its lines begin with the separating space.
    const std::string first(t ? kTrackFirst[At(t)] : "");
    const std::string second(t ? kTrackSecond[At(t)] : "");
    std::string out;
    auto line = [&out](const std::string& label, const std::string& record) {
        if (!out.empty()) {
            out += "\r\n";
        }
        out += label + " " + record;
    };
    // A jump race lists the flat record, the track's own jump record, and then four other tracks'
    // jump records chosen by the track. t = 0 matches no case, so it gives only two lines.
    if (surface == "障") {
        line("平", Sei_Turf());
        line(first, Sei_Jyo("障", track, 0));
        struct Other {
            const char* label;
            int track;
        };
        // Each list leaves out the race's own track. For Tokyo (5), for example, 中 京 阪 新 replaces
        // 東 中 京 阪.
        static constexpr Other kEast[] = {{"東", 5}, {"中", 6}, {"京", 8}, {"阪", 9}};
        static constexpr Other kTokyo[] = {{"中", 6}, {"京", 8}, {"阪", 9}, {"新", 4}};
        static constexpr Other kNakayama[] = {{"東", 5}, {"京", 8}, {"阪", 9}, {"新", 4}};
        static constexpr Other kKyoto[] = {{"東", 5}, {"中", 6}, {"阪", 9}, {"名", 7}};
        static constexpr Other kHanshin[] = {{"東", 5}, {"中", 6}, {"京", 8}, {"名", 7}};
        const Other* others = nullptr;
        switch (t) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 7:
        case 10:
            others = kEast;
            break;
        case 5:
            others = kTokyo;
            break;
        case 6:
            others = kNakayama;
            break;
        case 8:
            others = kKyoto;
            break;
        case 9:
            others = kHanshin;
            break;
        default:
            break;
        }
        if (others) {
            for (int i = 0; i < 4; ++i) {
                line(others[i].label, JyoJump(others[i].track, 0));
            }
        }
        return out;
    }
    const int band = KyoriBand(distance);
    const std::string bandFirst(band ? kBandFirst[At(band)] : "");
    const std::string bandSecond(band ? kBandSecond[At(band)] : "");
    line(first, Sei_Jyo("芝", track, 0));
    line(second, Sei_Jyo("ダ", track, 0));
    line(bandFirst, Sei_Kyori_Siba(distance, 0));
    line(bandSecond, Sei_Kyori_Dirt(distance, 0));
    // The direction labels the turf line and the next label finishes it vertically: 直 is followed
    // by 線, and any other direction, such as 右, by 回.
    line(std::string(direction), Sei_Chok_RL_TURF("芝", direction));
    line(direction == "直" ? "線" : "回", Sei_Chok_RL_TURF("ダ", direction));
    return out;
}

int JvSYU::Seiseki_Chaku_Track(std::string_view surface, std::string_view track,
                               std::string_view distance) const {
    if (!File()) {
        return 0;
    }
    // base selects the surface's block of codes: turf 1-3, dirt 4-6, jump 7-9.
    int base;
    bool b;
    if (surface == "芝") {
        base = 0;
        b = Sei_Kyori_Siba(distance, 1) == "1";
    } else if (surface == "ダ") {
        base = 3;
        b = Sei_Kyori_Dirt(distance, 1) == "1";
    } else if (surface == "障") {
        base = 6;
        int flatWins = Whole(Sei_Turf_Chaku(1));
        // A jump horse's distance aptitude comes from its wins away from jumping: at least four
        // flat wins, or at least seven overall wins beyond its jump wins.
        b = flatWins >= 4 || Whole(ChakuSogo(1)) - Whole(Sei_Jump_Chaku(1)) >= 7;
    } else {
        return 0;
    }
    // a is the track aptitude. An unknown track gives kNoRecord, which is not "1", so a stays
    // false.
    bool a = Sei_Jyo(surface, track, 1) == "1";
    // Both flags add 3, distance alone adds 2 and track alone adds 1. For example, dirt with only
    // distance aptitude gives 5. With neither flag the result is 0 whatever the surface.
    if (a && b) {
        return base + 3;
    }
    if (b) {
        return base + 2;
    }
    if (a) {
        return base + 1;
    }
    return 0;
}

PropertyList JvSYU::Properties() const {
    PropertyList list;
    list.emplace_back("File", FlagText(File()));
    AddCommon(list);
    list.emplace_back("DataKubun", DataKubun());
    // grid adds Name(i,n) for i in 1..count and n in 1..6, with i in the outer loop, so
    // ChakuKyoriSiba(1,1)..(1,6) precede (2,1).
    auto grid = [&list](const char* name, int count, auto get) {
        for (int i = 1; i <= count; ++i) {
            for (int n = 1; n <= 6; ++n) {
                list.emplace_back(std::string(name) + "(" + std::to_string(i) + "," + std::to_string(n) + ")",
                                  get(i, n));
            }
        }
    };
    grid("ChakuKyoriSiba", 9, [this](int b, int n) { return ChakuKyoriSiba(b, n); });
    grid("ChakuKyoriDirt", 9, [this](int b, int n) { return ChakuKyoriDirt(b, n); });
    grid("ChakuJyoSiba", 10, [this](int t, int n) { return ChakuJyoSiba(t, n); });
    grid("ChakuJyoDirt", 10, [this](int t, int n) { return ChakuJyoDirt(t, n); });
    grid("ChakuJyoJump", 10, [this](int t, int n) { return ChakuJyoJump(t, n); });
    list.emplace_back("Total_ALL", Total_ALL());
    list.emplace_back("Total_Heichi", Total_Heichi());
    list.emplace_back("Total_Jump", Total_Jump());
    list.emplace_back("Sei_Total", Sei_Total());
    list.emplace_back("Sei_Chuo", Sei_Chuo());
    list.emplace_back("Sei_Siba", Sei_Siba());
    list.emplace_back("Sei_Dirt", Sei_Dirt());
    list.emplace_back("Sei_Jump", Sei_Jump());
    list.emplace_back("Sei_Turf", Sei_Turf());
    for (int n = 1; n <= 6; ++n) {
        list.emplace_back("Sei_Turf_Chaku(" + std::to_string(n) + ")", Sei_Turf_Chaku(n));
    }
    for (int n = 1; n <= 6; ++n) {
        list.emplace_back("Sei_Jump_Chaku(" + std::to_string(n) + ")", Sei_Jump_Chaku(n));
    }
    list.emplace_back("Sei_T1200", Sei_T1200());
    list.emplace_back("Sei_T1400", Sei_T1400());
    list.emplace_back("Sei_T1600", Sei_T1600());
    list.emplace_back("Sei_T1800", Sei_T1800());
    list.emplace_back("Sei_T2000", Sei_T2000());
    list.emplace_back("Sei_T2200", Sei_T2200());
    list.emplace_back("Sei_T2400", Sei_T2400());
    list.emplace_back("Sei_T2800", Sei_T2800());
    list.emplace_back("Sei_T3000", Sei_T3000());
    list.emplace_back("KyakusituText", KyakusituText());
    return list;
}

} // namespace pw

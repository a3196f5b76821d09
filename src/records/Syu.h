#pragma once
// JvSYU: a horse's career-statistics record (CK), the counts of its placings
// by surface, direction, going, distance band and track as of its latest
// race, and the record strings and aptitude codes built from them.

#include "records/Career.h"

#include <string>
#include <string_view>

namespace pw {

class JvSYU : public CareerRecord {
public:
    JvSYU();

    // Reads the last record of the file (full path). A missing file leaves
    // File false.
    void Jv_Open(const std::string& path);

    // "新規馬名登録" "馬名変更" "該当レコード削除" for "1" "2" "0", else "".
    std::string DataKubun() const;

    // Placing count n on turf / dirt in distance band b = 1..9
    // (up to 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2800, above).
    std::string ChakuKyoriSiba(int b, int n) const;
    std::string ChakuKyoriDirt(int b, int n) const;
    // Placing count n at track t = 1..10 (track codes 01..10).
    std::string ChakuJyoSiba(int t, int n) const;
    std::string ChakuJyoDirt(int t, int n) const;
    std::string ChakuJyoJump(int t, int n) const;

    std::string Sei_Turf() const;            // all flat categories 1-6
    std::string Sei_Turf_Chaku(int n) const; // count n over categories 1-6
    std::string Sei_Jump_Chaku(int n) const; // count n of category 7

    // The distance band (1..9) of a distance in metres; 0 for a blank text.
    static int KyoriBand(std::string_view distance);

    // Turf and dirt summed in the distance's band; blank distance 12 spaces.
    std::string Sei_Kyori(std::string_view distance) const;
    std::string Sei_T1200() const { return KyoriBoth(1); }
    std::string Sei_T1400() const { return KyoriBoth(2); }
    std::string Sei_T1600() const { return KyoriBoth(3); }
    std::string Sei_T1800() const { return KyoriBoth(4); }
    std::string Sei_T2000() const { return KyoriBoth(5); }
    std::string Sei_T2200() const { return KyoriBoth(6); }
    std::string Sei_T2400() const { return KyoriBoth(7); }
    std::string Sei_T2800() const { return KyoriBoth(8); }
    std::string Sei_T3000() const { return KyoriBoth(9); }

    // One surface in the distance's band. mode 1: the aptitude flag "1" or
    // "0"; any other mode: the record string. Blank distance: 12 spaces.
    std::string Sei_Kyori_Siba(std::string_view distance, int mode) const;
    std::string Sei_Kyori_Dirt(std::string_view distance, int mode) const;

    // "障" "芝" "ダ" at the track (honouring mode), any other surface turf
    // and dirt summed at the track (record string). A track code outside
    // "01".."10": 12 spaces.
    std::string Sei_Jyo(std::string_view surface, std::string_view track, int mode) const;

    std::string Sei_Siba_SAPPORO(int mode) const { return JyoSiba(1, mode); }
    std::string Sei_Siba_HAKODATE(int mode) const { return JyoSiba(2, mode); }
    std::string Sei_Siba_FUKUSHIMA(int mode) const { return JyoSiba(3, mode); }
    std::string Sei_Siba_NIIGATA(int mode) const { return JyoSiba(4, mode); }
    std::string Sei_Siba_TOKYO(int mode) const { return JyoSiba(5, mode); }
    std::string Sei_Siba_NAKAYAMA(int mode) const { return JyoSiba(6, mode); }
    std::string Sei_Siba_CHUKYO(int mode) const { return JyoSiba(7, mode); }
    std::string Sei_Siba_KYOTO(int mode) const { return JyoSiba(8, mode); }
    std::string Sei_Siba_HANSHIN(int mode) const { return JyoSiba(9, mode); }
    std::string Sei_Siba_KOKURA(int mode) const { return JyoSiba(10, mode); }
    std::string Sei_Dirt_SAPPORO(int mode) const { return JyoDirt(1, mode); }
    std::string Sei_Dirt_HAKODATE(int mode) const { return JyoDirt(2, mode); }
    std::string Sei_Dirt_FUKUSHIMA(int mode) const { return JyoDirt(3, mode); }
    std::string Sei_Dirt_NIIGATA(int mode) const { return JyoDirt(4, mode); }
    std::string Sei_Dirt_TOKYO(int mode) const { return JyoDirt(5, mode); }
    std::string Sei_Dirt_NAKAYAMA(int mode) const { return JyoDirt(6, mode); }
    std::string Sei_Dirt_CHUKYO(int mode) const { return JyoDirt(7, mode); }
    std::string Sei_Dirt_KYOTO(int mode) const { return JyoDirt(8, mode); }
    std::string Sei_Dirt_HANSHIN(int mode) const { return JyoDirt(9, mode); }
    std::string Sei_Dirt_KOKURA(int mode) const { return JyoDirt(10, mode); }
    std::string Sei_Jump_SAPPORO(int mode) const { return JyoJump(1, mode); }
    std::string Sei_Jump_HAKODATE(int mode) const { return JyoJump(2, mode); }
    std::string Sei_Jump_FUKUSHIMA(int mode) const { return JyoJump(3, mode); }
    std::string Sei_Jump_NIIGATA(int mode) const { return JyoJump(4, mode); }
    std::string Sei_Jump_TOKYO(int mode) const { return JyoJump(5, mode); }
    std::string Sei_Jump_NAKAYAMA(int mode) const { return JyoJump(6, mode); }
    std::string Sei_Jump_CHUKYO(int mode) const { return JyoJump(7, mode); }
    std::string Sei_Jump_KYOTO(int mode) const { return JyoJump(8, mode); }
    std::string Sei_Jump_HANSHIN(int mode) const { return JyoJump(9, mode); }
    std::string Sei_Jump_KOKURA(int mode) const { return JyoJump(10, mode); }
    std::string Sei_Turf_SAPPORO() const { return JyoTurf(1); }
    std::string Sei_Turf_HAKODATE() const { return JyoTurf(2); }
    std::string Sei_Turf_FUKUSHIMA() const { return JyoTurf(3); }
    std::string Sei_Turf_NIIGATA() const { return JyoTurf(4); }
    std::string Sei_Turf_TOKYO() const { return JyoTurf(5); }
    std::string Sei_Turf_NAKAYAMA() const { return JyoTurf(6); }
    std::string Sei_Turf_CHUKYO() const { return JyoTurf(7); }
    std::string Sei_Turf_KYOTO() const { return JyoTurf(8); }
    std::string Sei_Turf_HANSHIN() const { return JyoTurf(9); }
    std::string Sei_Turf_KOKURA() const { return JyoTurf(10); }

    // Six lines joined by CR LF (two for a jump race at a track without
    // other jump courses): track, distance band and direction records.
    std::string Seiseki_Chaku(std::string_view surface, std::string_view track, std::string_view direction,
                              std::string_view distance) const;
    // Aptitude code 0..9 for the surface at the track over the distance.
    int Seiseki_Chaku_Track(std::string_view surface, std::string_view track,
                            std::string_view distance) const;

    // Every property as Name=value pairs, indexed ones for each index.
    PropertyList Properties() const;

private:
    std::string KyoriBoth(int band) const;
    std::string JyoSiba(int t, int mode) const;
    std::string JyoDirt(int t, int mode) const;
    std::string JyoJump(int t, int mode) const;
    std::string JyoTurf(int t) const;
    // mode 1: aptitude flag of one category; other modes: its record string.
    std::string Moded(const FieldLayout& group, int mode) const;
};

} // namespace pw

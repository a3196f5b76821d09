#pragma once
// JvUma: a horse's master record (UM): names, birth date, breeder, owner,
// three-generation pedigree, and the career counts by category with the
// record strings built from them; also the birth-date number and colour the
// race card shows.

#include "controls/Colour.h"
#include "records/Career.h"

#include <string>
#include <string_view>

namespace pw {

class JvUma : public CareerRecord {
public:
    JvUma();

    // Reads the last record of the file (full path). A missing file leaves
    // File false.
    void Jv_Open(const std::string& path);

    // "新規馬名登録" "馬名変更" "再登録" "その他更新" "抹消" "該当レコード削除"
    // for "1" "2" "3" "4" "9" "0", else "".
    std::string DataKubun() const;

    // Placing count n in band b = 1..6: turf up to 1600, up to 2200, over
    // 2200, dirt up to 1600, up to 2200, over 2200.
    std::string ChakuKyori(int b, int n) const;

    std::string BameiKana() const; // trimmed
    std::string BameiEng() const;  // trimmed
    std::string BirthDateYear() const;
    std::string BirthDateMonth() const;
    std::string BirthDateDay() const;
    std::string BirthDay() const; // yyyy/mm/dd
    std::string Sex() const;
    std::string Hinsyu() const;
    std::string Keiro() const;
    std::string UmaKigo() const;
    std::string Tozai() const;
    std::string Chok() const; // trimmed
    std::string ChokCode() const;
    std::string Syotai() const; // trimmed
    std::string Breeder() const;
    std::string BreederCode() const; // 8 characters
    std::string Sanchi() const;
    std::string Banusi() const;
    std::string BanusiCode() const;
    // Ancestor i = 1..14 in the three-generation order (1 sire, 2 dam):
    // breeding number (10 characters) and name.
    std::string KettoHansyokuNo(int i) const;
    std::string KettoBamei(int i) const;
    std::string DelKubun() const; // "現役" / "抹消"
    std::string RegDateYear() const;
    std::string RegDateMonth() const;
    std::string RegDateDay() const;
    std::string DelDateYear() const;
    std::string DelDateMonth() const;
    std::string DelDateDay() const;

    // Distance class "短" "中" "長": turf and dirt together, or one surface;
    // anything else 12 spaces.
    std::string Sei_Kyori(std::string_view distanceClass) const;
    std::string Sei_T1600() const;
    std::string Sei_T2200() const;
    std::string Sei_T2201() const;
    std::string Sei_Kyori_Siba(std::string_view distanceClass) const;
    std::string Sei_Kyori_Dirt(std::string_view distanceClass) const;

    // Six lines joined by CR LF; the master record has no per-track counts,
    // so the track lines stay blank.
    std::string Seiseki_Chaku(std::string_view surface, std::string_view direction,
                              std::string_view distanceClass) const;

    // The birth-date number 1..9 (0 when the date has no digits but zeros).
    int LuckeyNumber() const;
    // Light orange, light grey or white for a race of day number dayNumber
    // and horse number horseNumber (both numeric texts).
    static Colour LuckeyColor(std::string_view dayNumber, std::string_view horseNumber);

    // Every property as Name=value pairs, indexed ones for each index.
    PropertyList Properties() const;

private:
    std::string KyoriSum(std::initializer_list<int> bands) const;
};

} // namespace pw

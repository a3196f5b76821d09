#pragma once
// JvSei and vSei: one runner's race record (SE), the entry (bracket, horse,
// weight carried, jockey) and, once the race is run, its result (order,
// time, margin, odds, popularity, data-mining forecast), as display texts.
// The two read the same record; they differ in how they open files and in
// the texts several fields give. JvSei serves the prediction, the race card,
// the newspaper and the pedigree views; vSei the odds viewer.

#include "controls/Colour.h"
#include "records/RecordFile.h"
#include "records/layout/FieldLayout.h"

#include <string>
#include <vector>

namespace pw {

// The members both classes give alike.
class SeiRecord {
public:
    // True after an open read a record (or, for JvSei::Jv_Open_LOF, found the file).
    bool File() const { return file_; }

    std::string id() const;        // record id "SE"
    std::string DataKubun() const; // data kind, 1 character
    bool DataFile() const;         // results, preliminary or final
    bool DataKubunSei() const;     // every runner's order fixed
    bool DataKubunKakutei() const; // final results

    std::string Year() const;
    std::string Month() const;
    std::string Day() const;
    std::string BabaNo() const; // track code
    std::string Kaiji() const;
    std::string Nichi() const;
    std::string Race() const;
    std::string Baba() const;         // track name
    std::string DateBabaRace() const; // race key
    std::string MonthDay() const;     // mm/dd

    std::string Wak() const;
    std::string Uma() const; // horse number without leading zero
    std::string KettoNo() const;
    std::string Bamei() const;
    std::string UmaKigo() const;
    std::string Sex() const;
    std::string Hinsyu() const;
    std::string Keiro() const;
    std::string Tozai() const;
    std::string ChokCode() const;
    std::string Chok() const;
    std::string BanusiCode() const;
    std::string Fukusyoku() const;
    std::string Futan() const; // 55.0
    std::string KisiCode() const;
    std::string Ijo() const;
    std::string Chakusa() const;
    std::string Ninki() const;
    std::string ChakuWinName(int i) const; // i = 1..3
    std::string DataMining() const;        // 前日 当日 直前
    std::string DataMiningGosaP() const;
    std::string DataMiningGosaM() const;

    // Windows colour of bracket n (1..8; 0 and any other n pink) and the
    // colour of text printed on it.
    static Colour WakColor(int n);
    static Colour Wkcfont(int n);

protected:
    SeiRecord() = default;
    // Takes a record line (without CR LF); an empty one clears.
    void Take(std::string record);
    void Clear();

    // The field's text; "" when the record is missing or too short for it.
    std::string Field(const FieldLayout& field, int n = 1) const;
    // The field when it holds its full width of ASCII digits, else "".
    std::string DigitField(const FieldLayout& field, int n = 1) const;
    void AddCommonRace(PropertyList& list) const;

private:
    std::string record_;
    bool file_ = false;
};

class JvSei : public SeiRecord {
public:
    JvSei() = default;

    // Full path. Reads the last record; a missing file (or one shorter than
    // half a record) leaves File false.
    void Jv_Open(const std::string& path);
    // Full path. Takes the file's records for Jv_Read and sets Count; no
    // record is read yet.
    void Jv_Open_LOF(const std::string& path);
    // Record n (1..Count) of the file opened by Jv_Open_LOF. Any other n
    // keeps the record last read.
    void Jv_Read(int n);
    void Jv_Close();
    // Records in the file last opened.
    int Count() const { return count_; }

    std::string xDate() const;  // yyyymmdd
    std::string JvDate() const; // yyyy/mm/dd

    std::string UmaNo() const; // 2 digits as stored
    std::string Age() const;   // 2 characters as stored
    std::string Syozoku() const;
    std::string Banusi() const; // untrimmed
    std::string FutanW() const; // ５５ for 550
    std::string Blinker() const;
    std::string Kisi() const;
    std::string KisiBefore() const;
    std::string Minarai() const;
    std::string Batai() const;
    std::string Zogen() const;
    std::string BataiZogen() const;
    std::string IjoRyaku() const;
    std::string Ijo4() const;
    std::string ChakuNyusen() const;
    std::string ChakuKakutei() const;
    std::string ChakuKakuteiRyaku() const;
    std::string Time() const;  // 1:23.4
    std::string Time4() const; // full-width digits
    std::string Corner(int i) const;
    std::string Odds() const;
    std::string HaronTimeL4() const;
    std::string HaronTimeL3() const;
    std::string TimeDiff() const;
    std::string DataMiningTime() const;
    std::string DataMiningRank() const;
    std::string Kyakusitu() const;

    PropertyList Properties() const;

private:
    std::vector<std::string> lines_;
    int count_ = 0;
};

class vSei : public SeiRecord {
public:
    // denDir: the race data folder, ending "/".
    explicit vSei(std::string denDir);

    // Name relative to the race data folder. Reads the first record, or the
    // last one when the first is no result.
    void Jv_Open(const std::string& name);
    // Full path. Reads the first record.
    void Jv_Open_Loop(const std::string& path);

    std::string xDate() const;  // yyyy/mm/dd
    std::string JvDate() const; // yyyymmdd

    std::string UmaNo() const;
    std::string Age() const;
    std::string Syozoku() const;
    std::string Banusi() const; // trimmed
    std::string Blinker() const;
    std::string Kisi() const;
    std::string KisiBefore() const;
    std::string Minarai() const;
    std::string Batai() const;
    std::string Zogen() const;
    std::string IjoRyaku() const;
    std::string Ijo4() const;
    std::string ChakuNyusen() const;
    std::string ChakuKakutei() const;
    std::string ChakuKakuteiRyaku() const;
    std::string Time() const;
    std::string Corner(int i) const;
    std::string Odds() const;
    std::string HaronTimeL4() const;
    std::string HaronTimeL3() const;
    std::string TimeDiff() const;
    std::string DataMiningTime() const;
    std::string DataMiningRank() const;
    std::string DataMiningValue() const; // seconds, 83.45
    std::string Kyakusitu() const;

    PropertyList Properties() const;

private:
    std::string denDir_;
};

} // namespace pw

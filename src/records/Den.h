#pragma once
// The race card of one race (record RA) read from its store file
// "RA" + race key + ".txt": JvDen for the race lists, the prediction and the
// newspaper views, vDen (a subset with a few differences) for the odds viewer.

#include "records/RecordFile.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace pw {

// The fields and conversions both race card classes share. Every property
// returns "" (false, 0) while no record is loaded and never throws.
class DenRecord {
public:
    bool File() const { return buffer_.File(); }
    // Number of records of the file last opened.
    int Count() const { return buffer_.Count(); }
    // The record read, as stored (without CR LF).
    std::string_view Bytes() const { return buffer_.Bytes(); }

protected:
    // Reads the last record of the file; false when the file is missing or
    // holds no readable record.
    bool Load(const std::string& path);

    std::string Year() const;
    std::string Month() const;
    std::string Day() const;
    std::string BabaNo() const;
    std::string Baba() const;
    std::string Kaiji() const;
    std::string Nichi() const;
    std::string Race() const;
    std::string Hondai() const;
    std::string Fukudai() const;
    std::string Ryakusyo10() const;
    std::string Ryakusyo6() const;
    std::string Ryakusyo3() const;
    std::string Kai() const;
    std::string Grade() const;
    std::string Sara() const;
    std::string Kigo() const;
    std::string Juryo() const;
    std::string Kyori() const;
    std::string Track() const;
    std::string TrackRyaku() const;
    std::string TrackRL() const;
    std::string TrackUchiSoto() const;
    // Prize for place i = 1..7 in 10,000 yen (the first six digits).
    std::string Honsyokin(int i) const;
    std::string HassoTime() const;
    std::string JotaiSiba() const;
    std::string JotaiDirt() const;
    // Lap time i = 1..25 in tenths of a second, as stored.
    std::string LapTime(int i) const;
    std::string SyogaiMileTime() const;

    // yyyymmdd.
    std::string xDate() const;
    // yyyy/mm/dd.
    std::string SlashDate() const;
    // One-character weekday name of the date (土, 日, ...).
    std::string Week() const;
    // The 12-digit race key: date, track code, race number.
    std::string DateBabaRace() const;
    // hh:mm.
    std::string StartTime() const;
    // Entered count, or the started count when the entered count is "00".
    std::string Tosu() const;
    std::string TorokuField() const;
    std::string SyussoField() const;
    std::string DataKubun() const;

    std::string Class() const;
    // The condition text; opText is the text of open races.
    std::string JokenText(std::string_view opText) const;

    // The bracket of horse number u among n runners; 0 for a number
    // outside the field.
    static int Bracket(int n, int u);

    RecordBuffer buffer_;
};

class JvDen : private DenRecord {
public:
    // Opens a store file by its full path and reads its last record.
    void Jv_Open(const std::string& path);

    using DenRecord::Bytes;
    using DenRecord::Count;
    using DenRecord::File;

    using DenRecord::Baba;
    using DenRecord::BabaNo;
    using DenRecord::Day;
    using DenRecord::Fukudai;
    using DenRecord::Grade;
    using DenRecord::HassoTime;
    using DenRecord::Hondai;
    using DenRecord::Honsyokin;
    using DenRecord::JotaiDirt;
    using DenRecord::JotaiSiba;
    using DenRecord::Juryo;
    using DenRecord::Kai;
    using DenRecord::Kaiji;
    using DenRecord::Kigo;
    using DenRecord::Kyori;
    using DenRecord::LapTime;
    using DenRecord::Month;
    using DenRecord::Nichi;
    using DenRecord::Race;
    using DenRecord::Ryakusyo10;
    using DenRecord::Ryakusyo3;
    using DenRecord::Ryakusyo6;
    using DenRecord::Sara;
    using DenRecord::SyogaiMileTime;
    using DenRecord::Track;
    using DenRecord::TrackRL;
    using DenRecord::TrackRyaku;
    using DenRecord::TrackUchiSoto;
    using DenRecord::Year;
    std::string TosuToroku() const { return TorokuField(); }
    std::string TosuSyusso() const { return SyussoField(); }

    using DenRecord::Class;
    using DenRecord::DateBabaRace;
    using DenRecord::StartTime;
    using DenRecord::Tosu;
    using DenRecord::Week;
    using DenRecord::xDate;
    std::string JvDate() const { return SlashDate(); }
    // True for the data kinds of the race day and after it (5, 6, 7, A, B).
    bool DataKubunSei() const;

    // The condition with the grade in full-width letters: "５００万",
    // "オープン", "Ｇ１".
    std::string JokenWide() const;
    // As JokenWide, short: "ＯＰ" for open races.
    std::string JokenRyaku() const;
    // "牝" and the class in 4 bytes for fillies-and-mares races, else
    // JokenRyaku right-aligned in 6 bytes.
    std::string JokenKigo() const;
    // The class followed by "牝" for fillies-and-mares races, else two spaces.
    std::string Kigo2() const;
    // The weight rule in 4 bytes ("定量", "Ｈ　", ...).
    std::string Juryo2() const;
    // The race's short name in at most 8 bytes.
    std::string Ryakusyo4() const;

    // "H", "M", "S" or " " (undetermined).
    std::string Pace() const;
    // The sum of the first laps the pace is judged on, in tenths of a
    // second; "" when 0.
    std::string Pace_LapTime() const;
    // The pace of a lap sum t (tenths of a second) over this distance on
    // good going (Ryo) or on heavy going (Omo).
    std::string Pace_Ryo(int t) const;
    std::string Pace_Omo(int t) const;

    // The bracket of horse number u by the race's runner count (Tosu); 0 for
    // a number outside the field.
    int Wakjun(int u) const;
    // The digit root of the date.
    std::string LuckeyNumber() const;

    PropertyList Properties() const;

private:
    // The lap sum t and the number of laps it covers.
    int LapSum() const;
};

class vDen : private DenRecord {
public:
    // denDir: the race data folder, ending with "/".
    explicit vDen(std::string denDir);

    // Opens "RA" + race key (a store file name without ".txt") in the race
    // data folder, reads its last record and remembers its runner count.
    void Jv_Open(const std::string& name);

    using DenRecord::Count;
    using DenRecord::File;

    using DenRecord::Baba;
    using DenRecord::BabaNo;
    using DenRecord::Day;
    using DenRecord::Grade;
    using DenRecord::HassoTime;
    using DenRecord::Hondai;
    using DenRecord::Kai;
    using DenRecord::Kigo;
    using DenRecord::Kyori;
    using DenRecord::Month;
    using DenRecord::Race;
    using DenRecord::Sara;
    using DenRecord::StartTime;
    using DenRecord::Tosu;
    using DenRecord::Track;
    using DenRecord::TrackRL;
    using DenRecord::TrackRyaku;
    using DenRecord::Week;
    using DenRecord::xDate;
    using DenRecord::Year;
    std::string TorokuTosu() const { return TorokuField(); }
    std::string SyussoTosu() const { return SyussoField(); }
    std::string JraDate() const { return SlashDate(); }
    // True for the data kinds 5, 6 and 7.
    bool DataKubunSei() const;
    // The grade as stored, else the condition with "OP" for open races.
    std::string JokenRyaku() const;
    // The bracket of horse number u by the runner count read at open.
    int Wakjun(int u) const;

    PropertyList Properties() const;

private:
    std::string denDir_;
    std::int16_t tosu_ = 0;
};

// Race cards opened once for a command that reads a race card more than
// once (the race list and the summary built from it), by file path.
using RaceCards = std::map<std::string, JvDen>;

} // namespace pw

#pragma once
// pLog: the reader of a vote log, the file in which the voting tool records
// the votes of one race day (Log folder + yyyymmdd + ".log"). Records of
// 2,142 bytes, one per accepted vote, each with up to 50 bet slots of 42
// bytes. The program only reads vote logs.

#include <string>
#include <string_view>

namespace pw {

// One bet slot of a vote. Texts as stored unless said otherwise.
struct VoteBet {
    bool used = false;  // the slot's place is not blank
    std::string No;     // bet number
    std::string Baba;   // track name (bytes 1-4 of the place text)
    std::string Week;   // weekday (bytes 6-7 of the place text)
    std::string Race;   // race text, "11R"
    std::string RaceNo; // the race number "00" formatted, "00" without "R"
    std::string Siki;   // bet type text
    int SikiNo = 0; // 1 単勝 2 複勝 3 枠連 4 馬連 5 馬単 6 ワイド 7 ３連複 8 ３連単, 0 other
    int Uma1 = 0, Uma2 = 0, Uma3 = 0;
    std::string UmaNo;    // display form of the numbers, " 5-12   "
    std::string BetMoney; // stake in yen
    long long Tanka = 0;  // stake / 100
};

class pLog {
public:
    static constexpr int kRecordLength = 2142;
    static constexpr int kSlots = 50;
    static constexpr int kSlotLength = 42;
    // The bytes of a record before its line end.
    static constexpr int kDataLength = 40 + kSlots * kSlotLength;

    // Count = 0; when the file exists its records are counted (a record cut
    // short at the end of the file counts, unless only line ends are left of
    // it) and File becomes true. The file is read whole and closed at once.
    void LOG_Open(const std::string& path);
    // Makes record n (1-based) the current record; false and a blank record
    // outside 1..Count.
    bool LOG_Read(int n);
    void LOG_Close();

    bool File() const { return file_; }
    int Count() const { return count_; }

    // True when the current record was cut short: the log ends before the
    // record's last bet slot (a missing line end alone does not count). Such a
    // record holds only the fields and the bet slots that lie wholly inside
    // the log; the others read as blank and as empty slots.
    bool CutShort() const;
    // The number of used bet slots the current record holds.
    int HeldBets() const;

    std::string Year() const { return Field(1, 4); }
    std::string Month() const { return Field(5, 2); }
    std::string Day() const { return Field(7, 2); }
    std::string Hour() const { return Field(9, 2); }
    std::string Minute() const { return Field(11, 2); }
    std::string No4() const { return Field(13, 4); }
    std::string No8() const { return Field(17, 8); }
    std::string SumBet() const { return Field(25, 4); }
    std::string PatNumber() const { return Field(29, 1); }
    std::string Money() const { return Field(30, 11); }
    // "yyyy年 mm月 dd日 hh時 mm分"
    std::string DateTime() const;
    // yyyymmdd
    std::string Date8() const { return Year() + Month() + Day(); }

    // Slot k = 1..50 of the current record; an empty slot when the record
    // does not hold all of it.
    VoteBet Slot(int k) const;

private:
    std::string Field(int start, int length) const;

    std::string bytes_;
    std::string_view record_;
    int count_ = 0;
    bool file_ = false;
};

} // namespace pw

#pragma once
// The payouts of one race (record HR) read from its store file
// "HR" + race key + ".txt": per bet type the winning combinations with their
// payouts and popularity, and the no-sale, special-payout and refund flags.
// JvPay reads the file's last record, vPay its first; otherwise they are the
// same.

#include "records/RecordFile.h"

#include <string>

namespace pw {

// The fields both payout classes share. Entries are numbered from 1; an
// entry outside a bet type's range, or any property while no record is
// loaded, gives "".
class PayRecord {
public:
    bool File() const { return buffer_.File(); }
    // Number of records of the file last opened.
    int Count() const { return buffer_.Count(); }

    std::string Year() const;
    std::string Month() const;
    std::string Day() const;
    std::string BabaNo() const;
    std::string Baba() const;
    std::string Kaiji() const;
    std::string Nichi() const;
    std::string Race() const;
    std::string xDate() const;   // yyyymmdd
    std::string JraDate() const; // yyyy/mm/dd
    std::string DateBabaRace() const;
    std::string TorokuTosu() const;
    std::string SyussoTosu() const;
    // Entered count, or the started count when the entered count is "00".
    std::string Tosu() const;
    std::string id() const;
    std::string DataKubun() const;
    std::string MakeDate() const; // yyyy/mm/dd

    // Horse numbers right-aligned in 2 columns; "" when the entry is unused.
    std::string Tan(int i) const;  // 1..3
    std::string Fuk(int i) const;  // 1..5
    std::string Wak(int i) const;  // 1..3, "3-5"
    std::string Wak1(int i) const; // the first bracket
    std::string Wak2(int i) const; // the second bracket
    std::string Uma(int i) const;  // 1..3, " 3-12"
    std::string Wide(int i) const; // 1..7
    std::string Tan2(int i) const; // 1..6, in finishing order
    std::string Fuk3(int i) const; // 1..3, " 1- 2- 3"
    std::string Tan3(int i) const; // 1..6, in finishing order
    std::string Uma1(int i) const;
    std::string Uma2(int i) const;
    std::string Wide1(int i) const;
    std::string Wide2(int i) const;
    std::string Tan2_Uma1(int i) const;
    std::string Tan2_Uma2(int i) const;
    std::string Fuk3_Uma1(int i) const;
    std::string Fuk3_Uma2(int i) const;
    std::string Fuk3_Uma3(int i) const;
    std::string Tan3_Uma1(int i) const;
    std::string Tan3_Uma2(int i) const;
    std::string Tan3_Uma3(int i) const;

    // Payouts in yen right-aligned in 9 columns; "" when blank.
    std::string TanPay(int i) const;
    std::string FukPay(int i) const;
    std::string WakPay(int i) const;
    std::string UmaPay(int i) const;
    std::string WidePay(int i) const;
    std::string Tan2Pay(int i) const;
    std::string Fuk3Pay(int i) const;
    std::string Tan3Pay(int i) const;

    // Popularity without leading zeros; "" when 0 or blank.
    std::string TanNinki(int i) const;
    std::string FukNinki(int i) const;
    std::string WakNinki(int i) const;
    std::string UmaNinki(int i) const;
    std::string WideNinki(int i) const;
    std::string Tan2Ninki(int i) const;
    std::string Fuk3Ninki(int i) const;
    std::string Tan3Ninki(int i) const;

    // No-sale flags, one character as stored.
    std::string FuseirituTan() const;
    std::string FuseirituFuk() const;
    std::string FuseirituWak() const;
    std::string FuseirituUma() const;
    std::string FuseirituWide() const;
    std::string FuseirituTan2() const;
    std::string FuseirituFuk3() const;
    std::string FuseirituTan3() const;
    // Special-payout flags, one character as stored.
    std::string TokubaraiTan() const;
    std::string TokubaraiFuk() const;
    std::string TokubaraiWak() const;
    std::string TokubaraiUma() const;
    std::string TokubaraiWide() const;
    std::string TokubaraiTan2() const;
    std::string TokubaraiFuk3() const;
    std::string TokubaraiTan3() const;

    // "返還あり" when refund flag i = 1..9 (the bet-type flags in record
    // order) is "1", else "".
    std::string Henkan(int i) const;
    // Refund flags, one character as stored: horse h = 1..28, bracket
    // b = 1..8, same-bracket combination b = 1..8.
    std::string HenkanUma(int h) const;
    std::string HenkanWak(int b) const;
    std::string HenkanDoWak(int b) const;

    PropertyList Properties() const;

protected:
    RecordBuffer buffer_;
};

class JvPay : public PayRecord {
public:
    // Opens a store file by its full path and reads its last record.
    void Jv_Open(const std::string& path);
};

class vPay : public PayRecord {
public:
    // denDir: the race data folder, ending with "/".
    explicit vPay(std::string denDir);
    // Opens "HR" + race key (a store file name without ".txt") in the race
    // data folder and reads its first record.
    void Jv_Open(const std::string& name);

private:
    std::string denDir_;
};

} // namespace pw

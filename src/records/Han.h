#pragma once
// JvHan: a breeding horse's master record (HN), read by the pedigree view
// for an ancestor's birth year.

#include "records/RecordFile.h"

#include <string>

namespace pw {

class JvHan {
public:
    JvHan() = default;

    // Full path. Reads the last record; a missing file, an empty one or one
    // shorter than half a record leaves File false.
    void Jv_Open(const std::string& path);
    bool File() const { return rec_.File(); }
    // Records in the file last opened.
    int Count() const { return rec_.Count(); }

    std::string head() const;      // record id "HN"
    std::string DataKubun() const; // 新規 更新 該当レコード削除
    std::string MakeYear() const;
    std::string MakeMonth() const;
    std::string MakeDay() const;
    std::string HansyokuNo() const; // 10 characters
    std::string KettoNo() const;
    std::string Bamei() const;
    std::string BameiKana() const;
    std::string BameiEng() const;
    std::string BirthYear() const;
    std::string Sex() const;
    std::string Hinsyu() const;
    std::string Keiro() const;
    std::string HansyokuMochiKomi() const;
    std::string ImportYear() const;
    std::string Sanchi() const;
    std::string HansyokuNumF() const; // sire's breeding number
    std::string HansyokuNumM() const; // dam's breeding number

    PropertyList Properties() const;

private:
    RecordBuffer rec_;
};

} // namespace pw

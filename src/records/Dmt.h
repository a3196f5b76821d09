#pragma once
// vDmt: the data-mining forecast of a race (DM): each runner's predicted
// finishing time with its error range, and the runners' ranks by that time.

#include "records/RecordFile.h"

#include <array>
#include <string>

namespace pw {

class vDmt {
public:
    // Entries of a DM record.
    static constexpr int kEntries = 18;

    // denDir: a folder (ending "/") that names given to Jv_Open are relative
    // to; empty when Jv_Open gets full paths.
    explicit vDmt(std::string denDir = "");

    // Reads the last record of the file; a missing file leaves File false.
    void Jv_Open(const std::string& path);
    bool File() const { return rec_.File(); }
    int Count() const { return rec_.Count(); }

    // Ranks entries 1..tosu by predicted time: equal times share a rank,
    // entries without a time rank last with the value tosu.
    void Time_Ninki(int tosu);

    // Entry i = 1..18. "" for a blank, 00000 or 99999 time: 1.34:56.
    std::string DataMiningTime(int i) const;
    // The same in seconds: 94.56.
    std::string DataMiningValue(int i) const;
    // Error plus / minus: " 1.23" for 0123; "" when the time is blank.
    std::string DataMiningGosaP(int i) const;
    std::string DataMiningGosaM(int i) const;
    // Rank from Time_Ninki ("0" before it ranked, or beyond tosu).
    std::string DataMiningRank(int i) const;
    // "前日" "当日" "直前" for data kinds 1 2 3.
    std::string DataKubunTEXT() const;

    PropertyList Properties() const;

private:
    std::string Time(int i) const;
    std::string Gosa(int i, bool plus) const;

    std::string denDir_;
    RecordBuffer rec_;
    std::array<short, kEntries + 1> rank_{};
};

} // namespace pw

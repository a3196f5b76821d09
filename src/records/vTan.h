#pragma once
// vTan: one snapshot of the exacta odds of a race (record O4, file kind
// "SO").

#include "records/OddsRanking.h"
#include "records/OddsRecord.h"

#include <string>

namespace pw {

class vTan : public OddsRecord {
public:
    static constexpr int kLineLength = 4031;
    static constexpr int kEntries = 306;

    // denDir: the race data folder, ending "/".
    explicit vTan(std::string denDir = {});

    // Odds of a first and b second; "" when a or b is not 1..18 or a = b
    // (the runner count is not checked).
    std::string Odds(int a, int b) const;
    // The pair as written in its entry, " a-bb"; "" as for Odds.
    std::string Uma(int a, int b) const;

    // The entry at record position p (1..306): its odds, its pair "a-b" and
    // its horses ("" for a blank horse field).
    std::string zOdds(int p) const;
    std::string zUma(int p) const;
    std::string zUma1(int p) const;
    std::string zUma2(int p) const;

    // Ranks the horses by the sum of their exacta odds as first horse.
    void Odds_Ninki();
    // The position of horse h in that ranking; 0 when h is not ranked.
    int Rank(int h) const;
    // The horse at position k; 0 when none.
    int RankUma(int k) const;

    PropertyList Properties() const override;

private:
    OddsRanking ranking_;
};

} // namespace pw

#pragma once
// vUma: one snapshot of the quinella odds of a race (record O2, file kind
// "UO").

#include "records/OddsRanking.h"
#include "records/OddsRecord.h"

#include <string>

namespace pw {

class vUma : public OddsRecord {
public:
    static constexpr int kLineLength = 2042;
    static constexpr int kEntries = 153;

    // denDir: the race data folder, ending "/".
    explicit vUma(std::string denDir = {});

    // Odds of the pair a, b (either order); "" when a or b is above the
    // runner count, the runner count is 0 or a = b.
    std::string Odds(int a, int b) const;
    // The pair as written in its entry, " a-bb"; "" as for Odds.
    std::string Uma(int a, int b) const;

    // The entry at record position p (1..153): its odds, its pair "a-b" and
    // its horses ("" for a blank horse field).
    std::string zOdds(int p) const;
    std::string zUma(int p) const;
    std::string zUma1(int p) const;
    std::string zUma2(int p) const;

    // Ranks the horses by the sum of their quinella odds.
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

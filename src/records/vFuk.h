#pragma once
// vFuk: one snapshot of the trio odds of a race (record O5, file kind "YO").

#include "records/OddsRanking.h"
#include "records/OddsRecord.h"

#include <string>

namespace pw {

class vFuk : public OddsRecord {
public:
    static constexpr int kLineLength = 12293;
    static constexpr int kEntries = 816;

    // denDir: the race data folder, ending "/".
    explicit vFuk(std::string denDir = {});

    // Odds of the trio a, b, c (any order); "" when a number is above the
    // runner count, the runner count is 0 or a number repeats.
    std::string Odds(int a, int b, int c) const;
    // The trio as written in its entry, " a- b-cc"; "" as for Odds.
    std::string Uma(int a, int b, int c) const;

    // The entry at record position p (1..816): its odds, its trio "a-b-c"
    // and its horses ("" for a blank horse field).
    std::string zOdds(int p) const;
    std::string zUma(int p) const;
    std::string zUma1(int p) const;
    std::string zUma2(int p) const;
    std::string zUma3(int p) const;

    // Ranks the horses by the sum of their trio odds with the axis horse.
    void Odds_Ninki(int axis);
    // The position of horse h in that ranking; 0 when h is not ranked.
    int Rank(int h) const;
    // The horse at position k; 0 when none.
    int RankUma(int k) const;

    PropertyList Properties() const override;

private:
    OddsRanking ranking_;
};

} // namespace pw

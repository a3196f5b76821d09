#pragma once
// vWide: one snapshot of the quinella place odds of a race (record O3, file
// kind "WO").

#include "records/OddsRanking.h"
#include "records/OddsRecord.h"

#include <string>

namespace pw {

class vWide : public OddsRecord {
public:
    static constexpr int kLineLength = 2654;
    static constexpr int kEntries = 153;

    // denDir: the race data folder, ending "/".
    explicit vWide(std::string denDir = {});

    // Lowest and highest odds of the pair a, b (either order); an all-zero
    // field is 0.0. "" when a or b is above the runner count, the runner
    // count is 0 or a = b.
    std::string WideL(int a, int b) const;
    std::string WideH(int a, int b) const;
    // The lowest odds as the other pair classes show theirs: an all-zero
    // field is blank (WideL shows it as 0.0). "" as for WideL.
    std::string Odds(int a, int b) const;
    // The pair as written in its entry, " a-bb"; "" as for WideL.
    std::string Uma(int a, int b) const;

    // Ranks the horses by the sum of their lowest quinella place odds (Odds):
    // blank and all-zero fields add nothing, a cancelled pair 9999.9.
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

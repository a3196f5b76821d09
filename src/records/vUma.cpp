/*
 * Serves the quinella odds of one O2 snapshot through OddsRecord. Each accessor slices the
 * pair-number or odds field of entry p from the stored line and formats it on request. Odds and
 * Uma take the horses in either order, check both against the runner count and map them with
 * PairPosition, treating 0 as no entry. Odds_Ninki fills ranking_, which Rank, RankUma and
 * Properties read.
 */
#include "records/vUma.h"

#include "records/OddsPositions.h"
#include "records/OddsText.h"
#include "records/layout/RecordLayouts.h"

namespace pw {

namespace {

constexpr const FieldLayout& kKumi = LayoutField("O2", "馬連オッズ.組番");
constexpr const FieldLayout& kOdds = LayoutField("O2", "馬連オッズ.オッズ");
constexpr int kDigits = 6;

} // namespace

vUma::vUma(std::string denDir) : OddsRecord(std::move(denDir), kLineLength, 18) {}

std::string vUma::Odds(int a, int b) const {
    int n = RunnerCount();
    // A horse above the runner count gives 0 before PairPosition is asked, so such a pair reads
    // "".
    int p = a <= n && b <= n ? PairPosition(a, b) : 0;
    return p ? OddsText(Bytes(kOdds, p), kDigits) : "";
}

std::string vUma::Uma(int a, int b) const {
    int n = RunnerCount();
    int p = a <= n && b <= n ? PairPosition(a, b) : 0;
    return p ? zUma(p) : "";
}

std::string vUma::zOdds(int p) const {
    return PositionOddsText(Bytes(kOdds, p));
}

std::string vUma::zUma(int p) const {
    return ComboText(Bytes(kKumi, p), 2, 2);
}

std::string vUma::zUma1(int p) const {
    return ComboNumber(ComboPart(Bytes(kKumi, p), 1, 2), 2);
}

std::string vUma::zUma2(int p) const {
    return ComboNumber(ComboPart(Bytes(kKumi, p), 2, 2), 2);
}

void vUma::Odds_Ninki() {
    ranking_.Build(PairOddsSums(RunnerCount(), [this](int i, int j) {
        int p = PairPosition(i, j);
        return p ? OddsSumTerm(OddsField::Parse(Bytes(kOdds, p)), 9999.9) : 0.0;
    }));
}

int vUma::Rank(int h) const {
    return h <= RunnerCount() ? ranking_.Rank(h) : 0;
}

int vUma::RankUma(int k) const {
    return ranking_.At(k);
}

PropertyList vUma::Properties() const {
    PropertyList list;
    AddHeader(list);
    for (auto [name, get] : {std::pair{"zOdds", &vUma::zOdds}, std::pair{"zUma", &vUma::zUma},
                             std::pair{"zUma1", &vUma::zUma1}, std::pair{"zUma2", &vUma::zUma2}}) {
        for (int p = 1; p <= kEntries; ++p) {
            // Items follow getter by getter over all 153 positions.
            list.emplace_back(IndexName(name, p), (this->*get)(p));
        }
    }
    AddRanking(list, ranking_);
    return list;
}

} // namespace pw

/*
 * Serves the exacta odds of one O4 snapshot through OddsRecord, which holds the line. Each
 * accessor slices the pair-number or odds field of entry p and formats it on request. Odds and Uma
 * map an ordered pair with ExactaPosition, where 0 means no entry. Odds_Ninki fills ranking_,
 * which Rank, RankUma and Properties read afterwards.
 */
#include "records/vTan.h"

#include "records/OddsPositions.h"
#include "records/OddsText.h"
#include "records/layout/RecordLayouts.h"

namespace pw {

namespace {

constexpr const FieldLayout& kKumi = LayoutField("O4", "馬単オッズ.組番");
constexpr const FieldLayout& kOdds = LayoutField("O4", "馬単オッズ.オッズ");
constexpr int kDigits = 6;

} // namespace

vTan::vTan(std::string denDir) : OddsRecord(std::move(denDir), kLineLength, 18) {}

// The exacta reads its entry without checking the runner count.
std::string vTan::Odds(int a, int b) const {
    int p = ExactaPosition(a, b);
    return p ? OddsText(Bytes(kOdds, p), kDigits) : "";
}

std::string vTan::Uma(int a, int b) const {
    int p = ExactaPosition(a, b);
    return p ? zUma(p) : "";
}

std::string vTan::zOdds(int p) const {
    return PositionOddsText(Bytes(kOdds, p));
}

std::string vTan::zUma(int p) const {
    return ComboText(Bytes(kKumi, p), 2, 2);
}

std::string vTan::zUma1(int p) const {
    return ComboNumber(ComboPart(Bytes(kKumi, p), 1, 2), 2);
}

std::string vTan::zUma2(int p) const {
    return ComboNumber(ComboPart(Bytes(kKumi, p), 2, 2), 2);
}

void vTan::Odds_Ninki() {
    ranking_.Build(PairOddsSums(RunnerCount(), [this](int i, int j) {
        int p = ExactaPosition(i, j);
        // A pair with position 0 adds 0.0 to the sums instead of reading entry 0.
        return p ? OddsSumTerm(OddsField::Parse(Bytes(kOdds, p)), 9999.9) : 0.0;
    }));
}

int vTan::Rank(int h) const {
    return h <= RunnerCount() ? ranking_.Rank(h) : 0;
}

int vTan::RankUma(int k) const {
    return ranking_.At(k);
}

PropertyList vTan::Properties() const {
    PropertyList list;
    AddHeader(list);
    // Lists every getter over all 306 positions, grouped getter by getter, between the header and
    // the ranking items.
    for (auto [name, get] : {std::pair{"zOdds", &vTan::zOdds}, std::pair{"zUma", &vTan::zUma},
                             std::pair{"zUma1", &vTan::zUma1}, std::pair{"zUma2", &vTan::zUma2}}) {
        for (int p = 1; p <= kEntries; ++p) {
            list.emplace_back(IndexName(name, p), (this->*get)(p));
        }
    }
    AddRanking(list, ranking_);
    return list;
}

} // namespace pw

/*
 * Reads trio odds (O5) through OddsRecord, addressing entries by record position through the
 * combination and odds fields. Odds and Uma check the runner count, then map a trio of horse
 * numbers to its position with TrioPosition. The z* getters read a position directly. Odds_Ninki
 * fills ranking_, which Rank and RankUma then read, so it must come first.
 */
#include "records/vFuk.h"

#include "records/OddsPositions.h"
#include "records/OddsText.h"
#include "records/layout/RecordLayouts.h"

namespace pw {

namespace {

constexpr const FieldLayout& kKumi = LayoutField("O5", "3連複オッズ.組番");
constexpr const FieldLayout& kOdds = LayoutField("O5", "3連複オッズ.オッズ");
constexpr int kDigits = 6;

} // namespace

vFuk::vFuk(std::string denDir) : OddsRecord(std::move(denDir), kLineLength, 18) {}

std::string vFuk::Odds(int a, int b, int c) const {
    int n = RunnerCount();
    // A number above the runner count, or a TrioPosition result of 0, yields "".
    int p = a <= n && b <= n && c <= n ? TrioPosition(a, b, c) : 0;
    return p ? OddsText(Bytes(kOdds, p), kDigits) : "";
}

std::string vFuk::Uma(int a, int b, int c) const {
    int n = RunnerCount();
    int p = a <= n && b <= n && c <= n ? TrioPosition(a, b, c) : 0;
    return p ? zUma(p) : "";
}

std::string vFuk::zOdds(int p) const {
    return PositionOddsText(Bytes(kOdds, p));
}

std::string vFuk::zUma(int p) const {
    return ComboText(Bytes(kKumi, p), 2, 2);
}

std::string vFuk::zUma1(int p) const {
    return ComboNumber(ComboPart(Bytes(kKumi, p), 1, 2), 2);
}

std::string vFuk::zUma2(int p) const {
    return ComboNumber(ComboPart(Bytes(kKumi, p), 2, 2), 2);
}

std::string vFuk::zUma3(int p) const {
    return ComboNumber(ComboPart(Bytes(kKumi, p), 3, 2), 2);
}

void vFuk::Odds_Ninki(int axis) {
    // For each pairing with the axis horse, the lambda gives the odds term of the trio at its
    // position, or 0.0 when the trio has no position.
    ranking_.Build(AxisOddsSums(RunnerCount(), axis, [this](int a, int i, int j) {
        int p = TrioPosition(a, i, j);
        return p ? OddsSumTerm(OddsField::Parse(Bytes(kOdds, p)), 9999.9) : 0.0;
    }));
}

int vFuk::Rank(int h) const {
    return h <= RunnerCount() ? ranking_.Rank(h) : 0;
}

int vFuk::RankUma(int k) const {
    return ranking_.At(k);
}

PropertyList vFuk::Properties() const {
    PropertyList list;
    AddHeader(list);
    // Member pointers let each of the five getters be listed for every position 1..kEntries.
    for (auto [name, get] :
         {std::pair{"zOdds", &vFuk::zOdds}, std::pair{"zUma", &vFuk::zUma}, std::pair{"zUma1", &vFuk::zUma1},
          std::pair{"zUma2", &vFuk::zUma2}, std::pair{"zUma3", &vFuk::zUma3}}) {
        for (int p = 1; p <= kEntries; ++p) {
            list.emplace_back(IndexName(name, p), (this->*get)(p));
        }
    }
    AddRanking(list, ranking_);
    return list;
}

} // namespace pw

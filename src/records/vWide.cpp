/*
 * Reads one odds record by horse pair. Each pair accessor first checks both numbers against
 * RunnerCount and then maps the pair to an entry with PairPosition, where 0 means no entry and
 * gives "". It then formats that entry's bytes through one of the three O3 layout fields.
 * Odds_Ninki fills ranking_ from per-pair terms of the lowest odds, so Rank and RankUma reflect
 * only its latest call. Properties emits WideL, WideH and Uma for every pair a < b, then the
 * ranking.
 */
#include "records/vWide.h"

#include "records/OddsPositions.h"
#include "records/OddsText.h"
#include "records/layout/RecordLayouts.h"

namespace pw {

namespace {

constexpr const FieldLayout& kKumi = LayoutField("O3", "ワイドオッズ.組番");
constexpr const FieldLayout& kLow = LayoutField("O3", "ワイドオッズ.最低オッズ");
constexpr const FieldLayout& kHigh = LayoutField("O3", "ワイドオッズ.最高オッズ");
constexpr int kDigits = 5;

} // namespace

vWide::vWide(std::string denDir) : OddsRecord(std::move(denDir), kLineLength, 18) {}

std::string vWide::WideL(int a, int b) const {
    int n = RunnerCount();
    // The range check comes first, so PairPosition only sees numbers within the runner count.
    int p = a <= n && b <= n ? PairPosition(a, b) : 0;
    return p ? WideOddsText(Bytes(kLow, p), kDigits) : "";
}

std::string vWide::WideH(int a, int b) const {
    int n = RunnerCount();
    int p = a <= n && b <= n ? PairPosition(a, b) : 0;
    return p ? WideOddsText(Bytes(kHigh, p), kDigits) : "";
}

std::string vWide::Odds(int a, int b) const {
    int n = RunnerCount();
    int p = a <= n && b <= n ? PairPosition(a, b) : 0;
    return p ? OddsText(Bytes(kLow, p), kDigits) : "";
}

std::string vWide::Uma(int a, int b) const {
    int n = RunnerCount();
    int p = a <= n && b <= n ? PairPosition(a, b) : 0;
    return p ? ComboText(Bytes(kKumi, p), 2, 2) : "";
}

void vWide::Odds_Ninki() {
    ranking_.Build(PairOddsSums(RunnerCount(), [this](int i, int j) {
        int p = PairPosition(i, j);
        // A pair without an entry adds 0.0 to the sums; OddsSumTerm is handed 9999.9 as the value
        // used for a cancelled pair.
        return p ? OddsSumTerm(OddsField::Parse(Bytes(kLow, p)), 9999.9) : 0.0;
    }));
}

int vWide::Rank(int h) const {
    // Numbers above the runner count give 0 without asking the ranking.
    return h <= RunnerCount() ? ranking_.Rank(h) : 0;
}

int vWide::RankUma(int k) const {
    return ranking_.At(k);
}

PropertyList vWide::Properties() const {
    PropertyList list;
    AddHeader(list);
    int n = RunnerCount();
    auto perPair = [&](const char* name, auto get) {
        for (int a = 1; a <= n; ++a) {
            for (int b = a + 1; b <= n; ++b) {
                list.emplace_back(IndexName(name, a, b), get(a, b));
            }
        }
    };
    perPair("WideL", [&](int a, int b) { return WideL(a, b); });
    perPair("WideH", [&](int a, int b) { return WideH(a, b); });
    perPair("Uma", [&](int a, int b) { return Uma(a, b); });
    AddRanking(list, ranking_);
    return list;
}

} // namespace pw

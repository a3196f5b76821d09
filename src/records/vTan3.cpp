#include "records/vTan3.h"

#include "records/OddsPositions.h"
#include "text/FixedText.h"
#include "text/Val.h"

#include <algorithm>

namespace pw {

namespace {

// The entries of the record: 4896 of 17 bytes from byte 41 on, each horse 1,
// 2 and 3 (2 bytes each), odds (7) and popularity (4).
constexpr size_t kFirstEntry = 40;
constexpr size_t kEntrySize = 17;
constexpr size_t kOddsOffset = 6;
constexpr int kDigits = 7;

std::int16_t ParseHorse(std::string_view field, std::int16_t blank) {
    if (field.find_first_not_of(' ') == std::string_view::npos) {
        return blank;
    }
    if (field.size() == 2 && field[0] >= '0' && field[0] <= '9' && field[1] >= '0' && field[1] <= '9') {
        return static_cast<std::int16_t>((field[0] - '0') * 10 + (field[1] - '0'));
    }
    return static_cast<std::int16_t>(std::clamp(Val(field), -99.0, 99.0)); // a damaged field
}

} // namespace

vTan3::vTan3(std::string denDir) : OddsRecord(std::move(denDir), kLineLength, 18) {}

void vTan3::Opened() {
    ranking_.Clear();
    entries_.clear();
    if (!File()) {
        return;
    }
    std::string_view line = Line();
    entries_.resize(kEntries, Entry{{kBlankHorse, kBlankHorse, kBlankHorse}, {}});
    for (size_t k = 0; k < kEntries; ++k) {
        size_t begin = kFirstEntry + k * kEntrySize;
        if (begin >= line.size()) {
            break;
        }
        std::string_view entry = line.substr(begin, kEntrySize);
        Entry& e = entries_[k];
        for (size_t i = 0; i < 3; ++i) {
            if (2 * i < entry.size()) {
                e.horse[i] = ParseHorse(entry.substr(2 * i, 2), kBlankHorse);
            }
        }
        if (kOddsOffset < entry.size()) {
            e.odds = OddsField::Parse(entry.substr(kOddsOffset, kDigits));
        }
    }
}

const vTan3::Entry* vTan3::At(int p) const {
    return p >= 1 && p <= static_cast<int>(entries_.size()) ? &entries_[static_cast<size_t>(p - 1)] : nullptr;
}

std::string vTan3::HorseText(int p, int i) const {
    const Entry* e = At(p);
    if (!e || e->horse[i] == kBlankHorse) {
        return {};
    }
    return FixNum(static_cast<double>(e->horse[i]), 2);
}

std::string vTan3::Odds(int a, int b, int c) const {
    int n = RunnerCount();
    const Entry* e = a <= n && b <= n && c <= n ? At(TrifectaPosition(a, b, c)) : nullptr;
    return e ? OddsText(e->odds, kDigits) : "";
}

std::string vTan3::Uma(int a, int b, int c) const {
    int n = RunnerCount();
    int p = a <= n && b <= n && c <= n ? TrifectaPosition(a, b, c) : 0;
    return p ? zUma(p) : "";
}

std::string vTan3::zOdds(int p) const {
    const Entry* e = At(p);
    if (!e) {
        return {};
    }
    switch (e->odds.kind) {
    case OddsField::Kind::Cancelled:
        return FixRight(kCancelledText, kDigits);
    case OddsField::Kind::Zero:
    case OddsField::Kind::Number:
        return OddsNumberText(e->odds.tenths, kDigits);
    default:
        return {};
    }
}

std::string vTan3::zUma(int p) const {
    const Entry* e = At(p);
    if (!e || (e->horse[0] == kBlankHorse && e->horse[1] == kBlankHorse && e->horse[2] == kBlankHorse)) {
        return {};
    }
    return HorseText(p, 0) + "-" + HorseText(p, 1) + "-" + HorseText(p, 2);
}

std::string vTan3::zUma1(int p) const {
    return HorseText(p, 0);
}

std::string vTan3::zUma2(int p) const {
    return HorseText(p, 1);
}

std::string vTan3::zUma3(int p) const {
    return HorseText(p, 2);
}

void vTan3::Odds_Ninki(int axis) {
    ranking_.Build(AxisOddsSums(
        RunnerCount(), axis, [this](int a, int i, int j) { return Odds(a, i, j); }, 999999.9));
}

int vTan3::Rank(int h) const {
    return h <= RunnerCount() ? ranking_.Rank(h) : 0;
}

int vTan3::RankUma(int k) const {
    return ranking_.At(k);
}

PropertyList vTan3::Properties() const {
    PropertyList list;
    AddHeader(list);
    for (auto [name, get] : {std::pair{"zOdds", &vTan3::zOdds}, std::pair{"zUma", &vTan3::zUma},
                             std::pair{"zUma1", &vTan3::zUma1}, std::pair{"zUma2", &vTan3::zUma2},
                             std::pair{"zUma3", &vTan3::zUma3}}) {
        for (int p = 1; p <= kEntries; ++p) {
            list.emplace_back(IndexName(name, p), (this->*get)(p));
        }
    }
    AddRanking(list, ranking_);
    return list;
}

} // namespace pw

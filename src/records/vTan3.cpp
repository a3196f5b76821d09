/*
 * Serves the trifecta odds of one O6 snapshot without parsing the whole line. At locates entry p
 * at a fixed stride and decodes only that entry, first eight digits at a time. When any horse or
 * odds byte is not a digit, it falls back to a field-by-field parse that keeps blanks and
 * cancellations. Odds and Uma turn a trifecta into its position after a runner-count check.
 * Odds_Ninki sums odds terms around an axis horse into ranking_, which Opened empties.
 */
#include "records/vTan3.h"

#include "records/OddsPositions.h"
#include "text/FixedText.h"
#include "text/Val.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace pw {

namespace {

// The entries of the record: 4896 of 17 bytes from byte 41 on, each horse 1,
// 2 and 3 (2 bytes each), odds (7) and popularity (4).
constexpr size_t kFirstEntry = 40;
constexpr size_t kEntrySize = 17;
constexpr size_t kOddsOffset = 6;
constexpr int kDigits = 7;
constexpr size_t kOddsWidth = 7;

std::int8_t ParseHorse(std::string_view field, std::int8_t blank) {
    if (field.find_first_not_of(' ') == std::string_view::npos) {
        return blank;
    }
    // Clamping keeps any damaged number inside int8_t and away from kBlankHorse (INT8_MIN), so
    // only a blank field yields that value.
    return static_cast<std::int8_t>(std::clamp(Val(field), -99.0, 99.0)); // a damaged field
}

std::uint64_t Load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// True when all eight bytes are the digits '0'..'9'.
bool AllDigits(std::uint64_t w) {
    constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ULL;
    constexpr std::uint64_t kDigitHigh = 0x3030303030303030ULL;
    // Every byte must have high nibble 3 (0x30..0x3F), and adding 6 must keep it there, which only
    // '0'..'9' do: '9' + 6 is 0x3F, ':' + 6 is 0x40.
    return (w & kHigh) == kDigitHigh && ((w + 0x0606060606060606ULL) & kHigh) == kDigitHigh;
}

// The number of eight digits, the first byte (lowest address) the most
// significant.
std::uint32_t EightDigits(std::uint64_t w) {
    w -= 0x3030303030303030ULL;
    if constexpr (std::endian::native == std::endian::big) {
        w = __builtin_bswap64(w);
    }
    // After the swap byte i (lowest first) holds 10 * digit i + digit i+1, so bytes 0, 2, 4 and 6
    // hold the digit pairs; the multiplies gather them in the high half as pair0 * 1000000 + pair1
    // * 10000 + pair2 * 100 + pair3, so "12345678" gives 12345678.
    w = (w * 10) + (w >> 8);
    w = (((w & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
         (((w >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
        32;
    return static_cast<std::uint32_t>(w);
}

} // namespace

// The usual entry: three two-digit horse numbers and seven digits of odds,
// checked and converted eight bytes at a time. Anything else goes the long
// way.
inline bool vTan3::ParseDigits(const char* s, Entry& e) {
    std::uint64_t head = Load8(s);     // horses 1-3, odds digits 1-2
    std::uint64_t tail = Load8(s + 5); // last digit of horse 3, odds digits 1-7
    if (!AllDigits(head) || !AllDigits(tail)) {
        return false;
    }
    // Pairs of digits into two-digit numbers: byte 2i holds horse i + 1.
    std::uint64_t d = head - 0x3030303030303030ULL;
    if constexpr (std::endian::native == std::endian::big) {
        d = __builtin_bswap64(d);
    }
    d = d * 10 + (d >> 8);
    e.horse[0] = static_cast<std::int8_t>(d & 0xFF);
    e.horse[1] = static_cast<std::int8_t>(d >> 16 & 0xFF);
    e.horse[2] = static_cast<std::int8_t>(d >> 32 & 0xFF);
    // tail starts at the last horse digit, so that digit sits in the ten-millions place and is
    // taken off: horses "010203" and odds "0012345" give 30012345 - 3 * 10000000 = 12345 tenths,
    // odds 1234.5.
    e.tenths =
        static_cast<std::int32_t>(EightDigits(tail) - static_cast<std::uint32_t>(s[5] - '0') * 10000000u);
    e.kind = e.tenths ? OddsField::Kind::Number : OddsField::Kind::Zero;
    return true;
}

vTan3::Entry vTan3::ParseDamaged(std::string_view entry) {
    Entry e = kBlankEntry;
    for (size_t i = 0; i < 3; ++i) {
        // A cut final entry may be shorter than 17 bytes; a horse field starting past its end
        // stays blank, and substr shortens one cut inside it.
        if (2 * i < entry.size()) {
            e.horse[i] = ParseHorse(entry.substr(2 * i, 2), kBlankHorse);
        }
    }
    if (kOddsOffset < entry.size()) {
        OddsField odds = OddsField::Parse(entry.substr(kOddsOffset, kOddsWidth));
        e.kind = odds.kind;
        e.tenths = odds.tenths;
    }
    return e;
}

vTan3::vTan3(std::string denDir) : OddsRecord(std::move(denDir), kLineLength, 18) {}

void vTan3::Opened() {
    ranking_.Clear();
}

std::optional<vTan3::Entry> vTan3::At(int p) const {
    if (!File() || p < 1 || p > kEntries) {
        return std::nullopt;
    }
    std::string_view line = Line();
    const size_t begin = kFirstEntry + static_cast<size_t>(p - 1) * kEntrySize;
    Entry e = kBlankEntry;
    // Only a whole entry takes the fast path; a cut or non-digit entry is parsed field by field,
    // and one starting past the line's end reads as blank.
    if (begin + kEntrySize <= line.size() && ParseDigits(line.data() + begin, e)) {
        return e;
    }
    return begin < line.size() ? ParseDamaged(line.substr(begin, kEntrySize)) : kBlankEntry;
}

std::string vTan3::HorseText(int p, int i) const {
    const std::optional<Entry> e = At(p);
    if (!e || e->horse[i] == kBlankHorse) {
        return {};
    }
    return FixNum(static_cast<double>(e->horse[i]), 2);
}

std::string vTan3::Odds(int a, int b, int c) const {
    int n = RunnerCount();
    // A position of 0 (a repeated number) reaches At as p < 1 and yields nothing, as does any
    // number above the runner count.
    const std::optional<Entry> e = a <= n && b <= n && c <= n ? At(TrifectaPosition(a, b, c)) : std::nullopt;
    return e ? OddsText(e->Odds(), kDigits) : "";
}

std::string vTan3::Uma(int a, int b, int c) const {
    int n = RunnerCount();
    int p = a <= n && b <= n && c <= n ? TrifectaPosition(a, b, c) : 0;
    return p ? zUma(p) : "";
}

std::string vTan3::zOdds(int p) const {
    const std::optional<Entry> e = At(p);
    if (!e) {
        return {};
    }
    switch (e->kind) {
    case OddsField::Kind::Cancelled:
        return FixRight(kCancelledText, kDigits);
    case OddsField::Kind::Zero:
    case OddsField::Kind::Number:
        return OddsNumberText(e->tenths, kDigits);
    default:
        return {};
    }
}

std::string vTan3::zUma(int p) const {
    const std::optional<Entry> e = At(p);
    if (!e || (e->horse[0] == kBlankHorse && e->horse[1] == kBlankHorse && e->horse[2] == kBlankHorse)) {
        return {};
    }
    // Each HorseText call runs At again and re-parses the entry; a single blank horse leaves its
    // part empty between the dashes.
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
    ranking_.Build(AxisOddsSums(RunnerCount(), axis, [this](int a, int i, int j) {
        const std::optional<Entry> e = At(TrifectaPosition(a, i, j));
        return e ? OddsSumTerm(e->Odds(), 999999.9) : 0.0;
    }));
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

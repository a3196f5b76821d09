/*
 * Serves the win, place and bracket quinella data of one O1 snapshot held by OddsRecord: per-horse
 * odds and popularity for horses 1..28, plus bracket pair odds, each sliced and formatted on
 * request. Wakjun derives a horse's bracket from the runner count, and the colour getters look
 * colours up by bracket. Two rankings are filled only by Odds_Ninki and Odds_Ninki_Sort and
 * emptied by Opened.
 */
#include "records/vWak.h"

#include "records/OddsPositions.h"
#include "records/OddsText.h"
#include "records/layout/RecordLayouts.h"
#include "text/Sjis.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <algorithm>
#include <array>

namespace pw {

namespace {

constexpr const FieldLayout& kTanOdds = LayoutField("O1", "単勝オッズ.オッズ");
constexpr const FieldLayout& kTanNinki = LayoutField("O1", "単勝オッズ.人気順");
constexpr const FieldLayout& kFukLow = LayoutField("O1", "複勝オッズ.最低オッズ");
constexpr const FieldLayout& kFukHigh = LayoutField("O1", "複勝オッズ.最高オッズ");
constexpr const FieldLayout& kFukNinki = LayoutField("O1", "複勝オッズ.人気順");
constexpr const FieldLayout& kWakKumi = LayoutField("O1", "枠連オッズ.組番");
constexpr const FieldLayout& kWakOdds = LayoutField("O1", "枠連オッズ.オッズ");
constexpr const FieldLayout& kRaceYear = LayoutField("O1", "開催年");

constexpr int kWinDigits = 4;
constexpr int kBracketDigits = 5;

// Background colours of brackets 0..8, by horse and by bracket; they differ
// in bracket 8.
constexpr std::array<Colour, 9> kHorseBracketColours = {
    Colour::FromRgb(0xFF, 0xC0, 0xC0), Colour::FromRgb(0xFF, 0xFF, 0xFF), Colour::FromRgb(0x40, 0x40, 0x40),
    Colour::FromRgb(0xFF, 0x00, 0x00), Colour::FromRgb(0x00, 0x00, 0xFF), Colour::FromRgb(0xFF, 0xFF, 0x00),
    Colour::FromRgb(0x00, 0xFF, 0x00), Colour::FromRgb(0xFF, 0x80, 0x00), Colour::FromRgb(0xFF, 0xC0, 0xC0),
};
// Index 0 is what ColourIndex picks for any bracket outside 1..8, including the 0 Wakjun returns.
constexpr std::array<Colour, 9> kBracketColours = {
    Colour::FromRgb(0xFF, 0xC0, 0xC0), Colour::FromRgb(0xFF, 0xFF, 0xFF), Colour::FromRgb(0x40, 0x40, 0x40),
    Colour::FromRgb(0xFF, 0x00, 0x00), Colour::FromRgb(0x00, 0x00, 0xFF), Colour::FromRgb(0xFF, 0xFF, 0x00),
    Colour::FromRgb(0x00, 0xFF, 0x00), Colour::FromRgb(0xFF, 0x80, 0x00), Colour::FromRgb(0xFF, 0x80, 0xFF),
};

// White text on brackets 2, 3 and 4, black on the others.
Colour BracketFont(int bracket) {
    return bracket >= 2 && bracket <= 4 ? Colours::White : Colours::Black;
}

size_t ColourIndex(int bracket) {
    return bracket >= 1 && bracket <= 8 ? static_cast<size_t>(bracket) : 0;
}

// A popularity field: "00" (none), cancelled ("--" or "**"), blank, or a
// popularity.
enum class Popularity { None, Cancelled, Stored };

Popularity Classify(std::string_view field) {
    if (field == "--" || field == "**") {
        return Popularity::Cancelled;
    }
    // An empty field counts as blank, since all_of holds on no characters; anything unmatched,
    // damaged text included, counts as Stored.
    bool blank = std::all_of(field.begin(), field.end(), [](char c) { return c == ' '; });
    return field == "00" || blank ? Popularity::None : Popularity::Stored;
}

// The popularity without leading zero; "" when the field is not a number.
std::string PopularityNumber(std::string_view field) {
    // With no non-space byte, find_first_not_of gives npos, which min turns into size, so digits
    // is empty; a trailing space fails the digit check, so " 7" gives "7" but "7 " gives "".
    std::string_view digits = field.substr(std::min(field.find_first_not_of(' '), field.size()));
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return {};
    }
    return NumberText(Val(digits));
}

// The value of an odds field as its display text shows it, or `otherwise`
// for a text of no value (blank, zero, cancelled or damaged).
double OddsKey(std::string_view field, double otherwise) {
    OddsField f = OddsField::Parse(field);
    // Only Kind::Number has a value, taken from tenths: 123 gives 12.3.
    return f.kind == OddsField::Kind::Number ? f.tenths / 10.0 : otherwise;
}

bool IsHorse(int h) {
    return h >= 1 && h <= vWak::kHorses;
}

} // namespace

vWak::vWak(std::string denDir) : OddsRecord(std::move(denDir), kLineLength, kHorses) {}

std::string vWak::Tan(int h) const {
    return IsHorse(h) ? OddsText(Bytes(kTanOdds, h), kWinDigits) : "";
}

std::string vWak::FukL(int h) const {
    return IsHorse(h) ? OddsText(Bytes(kFukLow, h), kWinDigits) : "";
}

std::string vWak::FukH(int h) const {
    return IsHorse(h) ? OddsText(Bytes(kFukHigh, h), kWinDigits) : "";
}

std::string vWak::Odds(int x, int y) const {
    int p = BracketPairPosition(x, y);
    return p ? OddsText(Bytes(kWakOdds, p), kBracketDigits) : "";
}

std::string vWak::Wak(int x, int y) const {
    int p = BracketPairPosition(x, y);
    return p ? ComboText(Bytes(kWakKumi, p), 1, 1) : "";
}

// A popularity field of horse h: a cancelled horse reads "0" or the runner
// count (cancelledAsTosu), a stored popularity the number without leading
// zero (asNumber) or the field as stored.
std::string vWak::PopularityOf(const FieldLayout& field, int h, bool cancelledAsTosu, bool asNumber) const {
    if (!IsHorse(h)) {
        return {};
    }
    std::string_view bytes = Bytes(field, h);
    // "00", blank and empty fields fall to the default and give "".
    switch (Classify(bytes)) {
    case Popularity::Cancelled:
        return cancelledAsTosu ? Tosu() : "0";
    case Popularity::Stored:
        return asNumber ? PopularityNumber(bytes) : FromSjis(bytes);
    default:
        return {};
    }
}

std::string vWak::TanNinki(int h) const {
    return PopularityOf(kTanNinki, h, false, true);
}

std::string vWak::NinkiTan(int h) const {
    return PopularityOf(kTanNinki, h, true, false);
}

std::string vWak::Ninki_Tan(int h) const {
    return PopularityOf(kTanNinki, h, true, true);
}

std::string vWak::NinkiFuk(int h) const {
    return PopularityOf(kFukNinki, h, true, false);
}

std::string vWak::FukNinki(int h) const {
    // Unlike the other popularity getters this skips Classify, so "00", "--", "**" and blanks come
    // back as stored.
    return IsHorse(h) ? FromSjis(Bytes(kFukNinki, h)) : "";
}

int vWak::Wakjun(int h) const {
    int n = RunnerCount();
    // Up to eight runners, each horse 1..8 is its own bracket whatever the runner count.
    if (n <= 8) {
        return h >= 1 && h <= 8 ? h : 0;
    }
    if (h < 1 || h > n) {
        return 0;
    }
    // The first 8 - r brackets hold q horses and the last r hold q + 1: with 10 runners q = 1 and
    // r = 2, so horses 1..6 take brackets 1..6, horses 7 and 8 bracket 7, and horses 9 and 10
    // bracket 8.
    int q = n / 8;
    int r = n % 8;
    if (h <= (8 - r) * q) {
        return (h - 1) / q + 1;
    }
    // Counted back from the last horse: with 18 runners (q = 2, r = 2), horses 16..18 give 8 - 0 =
    // 8 and 13..15 give 8 - 1 = 7.
    return 8 - (n - h) / (q + 1);
}

Colour vWak::WakColor(int h) const {
    // A horse outside the race has bracket 0 and so gets colour index 0, and Wkcfont gives it
    // black text.
    return kHorseBracketColours[ColourIndex(Wakjun(h))];
}

Colour vWak::WkRenColor(int x) const {
    return kBracketColours[ColourIndex(x)];
}

Colour vWak::Wkcfont(int h) const {
    return BracketFont(Wakjun(h));
}

Colour vWak::WkRenfont(int x) const {
    return BracketFont(x);
}

bool vWak::UmaOdds() const {
    if (!File()) {
        return false;
    }
    // A year field of 2005 or later settles it. An earlier race needs at least nine runners, and
    // exactly nine only if neither horse 8 nor 9 shows the cancelled text as win odds.
    if (Val(Bytes(kRaceYear)) >= 2005) {
        return true;
    }
    int n = RunnerCount();
    if (n < 9) {
        return false;
    }
    if (n == 9 && (TrimSpaces(Tan(8)) == kCancelledText || TrimSpaces(Tan(9)) == kCancelledText)) {
        return false;
    }
    return true;
}

void vWak::Odds_Ninki() {
    bracketRanking_.Clear();
    if (!File()) {
        return;
    }
    // sums[x - 1] adds the odds of bracket x with each other bracket; the pair (x, x) is left out,
    // and each unordered pair counts toward both of its brackets.
    std::vector<double> sums(kBrackets, 0.0);
    for (int x = 1; x <= kBrackets; ++x) {
        for (int y = 1; y <= kBrackets; ++y) {
            if (y != x) {
                int p = BracketPairPosition(x, y);
                // A pair with no position reads as an empty field; it and any odds that are not a
                // number add 999.9.
                sums[static_cast<size_t>(x - 1)] += OddsKey(p ? Bytes(kWakOdds, p) : "", 999.9);
            }
        }
    }
    bracketRanking_.Build(sums);
}

std::string vWak::WakNinki(int x) const {
    int rank = bracketRanking_.Rank(x);
    // A rank of 0 shows as "" rather than "0".
    return rank ? std::to_string(rank) : "";
}

void vWak::Odds_Ninki_Sort() {
    winRanking_.Clear();
    if (!File()) {
        return;
    }
    std::vector<double> keys;
    for (int h = 1; h <= RunnerCount(); ++h) {
        // keys[h - 1] holds horse h; horses beyond 28 and horses whose win odds are not a number
        // get 9999.0.
        keys.push_back(OddsKey(IsHorse(h) ? Bytes(kTanOdds, h) : "", 9999.0));
    }
    winRanking_.Build(keys);
}

int vWak::SrtTanUma(int k) const {
    return winRanking_.At(k);
}

void vWak::Opened() {
    // Empties both rankings, so WakNinki and SrtTanUma need a fresh Odds_Ninki or Odds_Ninki_Sort.
    bracketRanking_.Clear();
    winRanking_.Clear();
}

PropertyList vWak::Properties() const {
    PropertyList list;
    AddHeader(list);
    // perHorse always covers 28 horses, perRunner only the runner count, perBracket the 8
    // brackets, and perPair the 36 pairs with x ≤ y.
    auto perHorse = [&](const char* name, auto get) {
        for (int h = 1; h <= kHorses; ++h) {
            list.emplace_back(std::string(name) + "(" + std::to_string(h) + ")", get(h));
        }
    };
    auto perPair = [&](const char* name, auto get) {
        for (int x = 1; x <= kBrackets; ++x) {
            for (int y = x; y <= kBrackets; ++y) {
                list.emplace_back(std::string(name) + "(" + std::to_string(x) + "," + std::to_string(y) + ")",
                                  get(x, y));
            }
        }
    };
    auto perRunner = [&](const char* name, auto get) {
        for (int h = 1; h <= RunnerCount(); ++h) {
            list.emplace_back(std::string(name) + "(" + std::to_string(h) + ")", get(h));
        }
    };
    auto perBracket = [&](const char* name, auto get) {
        for (int x = 1; x <= kBrackets; ++x) {
            list.emplace_back(std::string(name) + "(" + std::to_string(x) + ")", get(x));
        }
    };
    perHorse("Tan", [&](int h) { return Tan(h); });
    perHorse("FukL", [&](int h) { return FukL(h); });
    perHorse("FukH", [&](int h) { return FukH(h); });
    perPair("Odds", [&](int x, int y) { return Odds(x, y); });
    perPair("Wak", [&](int x, int y) { return Wak(x, y); });
    perHorse("TanNinki", [&](int h) { return TanNinki(h); });
    perHorse("NinkiTan", [&](int h) { return NinkiTan(h); });
    perHorse("Ninki_Tan", [&](int h) { return Ninki_Tan(h); });
    perHorse("NinkiFuk", [&](int h) { return NinkiFuk(h); });
    perHorse("FukNinki", [&](int h) { return FukNinki(h); });
    perRunner("Wakjun", [&](int h) { return std::to_string(Wakjun(h)); });
    perRunner("WakColor", [&](int h) { return WakColor(h).Html(); });
    perBracket("WkRenColor", [&](int x) { return WkRenColor(x).Html(); });
    perRunner("Wkcfont", [&](int h) { return Wkcfont(h).Html(); });
    perBracket("WkRenfont", [&](int x) { return WkRenfont(x).Html(); });
    list.emplace_back("UmaOdds", FlagText(UmaOdds()));
    perBracket("WakNinki", [&](int x) { return WakNinki(x); });
    // SrtTanUma items appear only for as many places as the win ranking holds.
    for (int k = 1; k <= winRanking_.Size(); ++k) {
        list.emplace_back("SrtTanUma(" + std::to_string(k) + ")", std::to_string(SrtTanUma(k)));
    }
    return list;
}

} // namespace pw

#pragma once
// vTan3: one snapshot of the trifecta odds of a race (record O6, file kind
// "QO"). An entry of the record's 4896 is parsed when it is read, so a
// ranking that reads a few hundred of them parses only those.

#include "records/OddsRanking.h"
#include "records/OddsRecord.h"
#include "records/OddsText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pw {

class vTan3 : public OddsRecord {
public:
    static constexpr int kLineLength = 83285;
    static constexpr int kEntries = 4896;

    // denDir: the race data folder, ending "/".
    explicit vTan3(std::string denDir = {});

    // Odds of a first, b second and c third; "" when a number is above the
    // runner count, the runner count is 0 or a number repeats.
    std::string Odds(int a, int b, int c) const;
    // The trifecta as written in its entry, " a- b-cc"; "" as for Odds.
    std::string Uma(int a, int b, int c) const;

    // The entry at record position p (1..4896): its odds ("" when blank),
    // its trifecta "a-b-c" and its horses ("" for a blank horse field).
    std::string zOdds(int p) const;
    std::string zUma(int p) const;
    std::string zUma1(int p) const;
    std::string zUma2(int p) const;
    std::string zUma3(int p) const;

    // Ranks the horses by the sum of their trifecta odds after the axis
    // horse as first.
    void Odds_Ninki(int axis);
    // The position of horse h in that ranking; 0 when h is not ranked.
    int Rank(int h) const;
    // The horse at position k; 0 when none.
    int RankUma(int k) const;

    PropertyList Properties() const override;

private:
    // One parsed entry of the record, 8 bytes.
    struct Entry {
        std::int32_t tenths;  // the odds times ten, for OddsField::Kind::Number
        std::int8_t horse[3]; // horse numbers; kBlankHorse for a blank field
        OddsField::Kind kind; // what the odds field holds
        OddsField Odds() const { return {kind, tenths}; }
    };
    static constexpr std::int8_t kBlankHorse = INT8_MIN;
    static constexpr Entry kBlankEntry{0, {kBlankHorse, kBlankHorse, kBlankHorse}, OddsField::Kind::Blank};

    void Opened() override;
    static bool ParseDigits(const char* entry, Entry& e);
    static Entry ParseDamaged(std::string_view entry);
    // The entry at record position p; nothing when closed or p is not 1..4896.
    std::optional<Entry> At(int p) const;
    std::string HorseText(int p, int i) const;

    OddsRanking ranking_;
};

} // namespace pw

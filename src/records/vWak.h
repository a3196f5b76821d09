#pragma once
// vWak: one snapshot of the win, place and bracket quinella odds of a race
// (record O1, file kind "ZO").

#include "controls/Colour.h"
#include "records/OddsRanking.h"
#include "records/OddsRecord.h"

#include <string>

namespace pw {

class vWak : public OddsRecord {
public:
    static constexpr int kLineLength = 962;
    static constexpr int kHorses = 28;
    static constexpr int kBrackets = 8;

    // denDir: the race data folder, ending "/".
    explicit vWak(std::string denDir = {});

    // Win odds, lowest and highest place odds of horse h (1..28); "" for
    // another h.
    std::string Tan(int h) const;
    std::string FukL(int h) const;
    std::string FukH(int h) const;

    // Bracket quinella odds of brackets x and y; "" when x or y is not 1..8.
    std::string Odds(int x, int y) const;
    // The bracket pair as written in its entry, "x-y"; "" when x or y is not
    // 1..8.
    std::string Wak(int x, int y) const;

    // Win popularity: "" for "00", "0" for a cancelled horse, else the number.
    std::string TanNinki(int h) const;
    // Win popularity as stored; Tosu for a cancelled horse, "" for "00".
    std::string NinkiTan(int h) const;
    // Win popularity as a number; Tosu for a cancelled horse, "" for "00".
    std::string Ninki_Tan(int h) const;
    // Place popularity as stored; Tosu for a cancelled horse, "" for "00".
    std::string NinkiFuk(int h) const;
    // Place popularity as stored.
    std::string FukNinki(int h) const;

    // The bracket of horse h under the runner count; 0 for a horse outside
    // the race.
    int Wakjun(int h) const;
    // Background and text colours of the bracket of horse h, and of bracket x.
    Colour WakColor(int h) const;
    Colour WkRenColor(int x) const;
    Colour Wkcfont(int h) const;
    Colour WkRenfont(int x) const;

    // Whether the race has quinella odds.
    bool UmaOdds() const;

    // Ranks the brackets by their summed bracket quinella odds.
    void Odds_Ninki();
    // The position of bracket x (1..8) in that ranking, as text; "" before.
    std::string WakNinki(int x) const;
    // Ranks the horses by win odds.
    void Odds_Ninki_Sort();
    // The horse at position k in ascending win odds; 0 when none.
    int SrtTanUma(int k) const;

    PropertyList Properties() const override;

private:
    void Opened() override;
    std::string PopularityOf(const FieldLayout& field, int h, bool cancelledAsTosu, bool asNumber) const;

    OddsRanking bracketRanking_;
    OddsRanking winRanking_;
};

} // namespace pw

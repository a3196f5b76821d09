#pragma once
// The prize index of a runner: its cumulative prize money on the race's
// surface (flat or jump, in units of 10,000 yen) per start on that surface
// per year of age.
//
//   CareerPrizes    the prize sums and start counts of a career record
//   CareerPrizesOf  reads them from a JvSYU (CK) or JvUma (UM) record
//   CareerPrizesFor picks the record of a runner: the CK record when its
//                   file exists (and only when it holds the runner), the UM
//                   record when no CK file exists (and it holds the runner)
//   ChoosePrizeBasis  prize sum P and starts N for a flat or jump race, with
//                   the earned-prize alternative
//   PrizeIndex      P / N / A rounded to the decimals of the view (two for
//                   the race page and the race card, one for the grid)

#include "text/Val.h"

#include <optional>
#include <string>
#include <string_view>

namespace pw {

// Decimals the views keep of the index: the race page and the race card read
// it back from "#.#0", the prediction grid from "#.0".
inline constexpr int PageIndexDecimals = 2;
inline constexpr int GridIndexDecimals = 1;

struct CareerPrizes {
    double honsyoHeichi = 0;  // RuikeiHonsyoHeiti: flat main prize, 10,000 yen
    double honsyoSyogai = 0;  // RuikeiHonsyoSyogai: jump main prize
    double syutokuHeichi = 0; // RuikeiSyutokuHeichi: flat earned (class) prize
    double syutokuSyogai = 0; // RuikeiSyutokuSyogai: jump earned prize
    double totalAll = 0;      // Total_ALL: all starts
    double totalHeichi = 0;   // Total_Heichi: flat starts in central racing
    double totalJump = 0;     // Total_Jump: jump starts
};

// P and N of the index.
struct PrizeBasis {
    double prize = 0;  // P, 10,000 yen
    double starts = 0; // N
};

// The prize sums and counts of a record class with the career properties
// (JvSYU or JvUma), read as numbers.
template <class Career> CareerPrizes CareerPrizesOf(const Career& record) {
    CareerPrizes c;
    c.honsyoHeichi = Val(record.RuikeiHonsyoHeiti());
    c.honsyoSyogai = Val(record.RuikeiHonsyoSyogai());
    c.syutokuHeichi = Val(record.RuikeiSyutokuHeichi());
    c.syutokuSyogai = Val(record.RuikeiSyutokuSyogai());
    c.totalAll = Val(record.Total_ALL());
    c.totalHeichi = Val(record.Total_Heichi());
    c.totalJump = Val(record.Total_Jump());
    return c;
}

// The career of the runner with the pedigree number kettoNo, from its opened
// CK record (JvSYU) and UM record (JvUma): from the CK record when its file
// exists and holds this horse; when no CK file exists, from the UM record
// when that exists and holds this horse; otherwise none. A CK file holding
// another horse is not replaced by the UM record.
template <class Syu, class Uma>
std::optional<CareerPrizes> CareerPrizesFor(const Syu& ck, const Uma& um, std::string_view kettoNo) {
    if (ck.File()) {
        if (ck.KettoNo() == kettoNo) {
            return CareerPrizesOf(ck);
        }
        return std::nullopt;
    }
    if (um.File() && um.KettoNo() == kettoNo) {
        return CareerPrizesOf(um);
    }
    return std::nullopt;
}

// True for a jump race: the race card's TrackRyaku is "障".
bool IsJumpRace(std::string_view trackRyaku);

// Flat: P = main flat prize and N = flat starts; when the earned flat prize
// is greater, P = that and N = all starts minus jump starts. Jump: the same
// with the jump sums, and N = all starts minus flat starts for the earned
// prize.
PrizeBasis ChoosePrizeBasis(const CareerPrizes& career, bool jumpRace);

// P / N / age rounded to `decimals` places (half away from zero, as the
// index text "#.#0" or "#.0" reads back); 0 unless P, N and age are all
// above 0.
double PrizeIndex(const PrizeBasis& basis, double age, int decimals);

} // namespace pw

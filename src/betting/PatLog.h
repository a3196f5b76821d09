#pragma once
// The odds viewer's vote list: the votes of the day's vote log on the race
// the viewer shows, with the current odds of the viewer's odds readers.

#include "controls/Grid.h"

#include <string>
#include <string_view>

namespace pw {

class vWak;
class vUma;
class vTan;
class vWide;
class vFuk;
class vTan3;

// The odds readers the viewer holds open for its race; a missing one gives
// empty odds.
struct OpenOdds {
    const vWak* wak = nullptr;
    const vUma* uma = nullptr;
    const vTan* tan = nullptr;
    const vWide* wide = nullptr;
    const vFuk* fuk = nullptr;
    const vTan3* tan3 = nullptr;
};

// Empties the vote grid (to its fixed rows) and adds one row per bet of the
// log (Log folder + xDate + ".log") on the track baba and race raceNo:
// bet type (9 pt), numbers, current odds, stake. Returns the rows added.
int Pat_Log(const std::string& path, Grid& betGrid, std::string_view baba, int raceNo, const OpenOdds& odds);

} // namespace pw

#pragma once
// Three views of the race the odds viewer shows, from its horse table: the
// race card with odds (OddsGrid(0)), the silks list (SilksGrid) and the
// data-mining panels, the forecast per horse (MiningList) and each horse's
// forecast gap to the forecast winner in bands of 0.2 seconds
// (MiningChart).

#include "controls/Grid.h"

#include <optional>
#include <string>
#include <string_view>

namespace pw {

class OddsRace;

void SetupOddsCardGrid(Grid& grid); // OddsGrid(0), 19 columns
void SetupSilksGrid(Grid& grid);    // 4 columns
void SetupMiningList(Grid& grid);   // 6 columns
void SetupMiningChart(Grid& grid);  // 23 columns

// Race card with odds: one row per horse with bracket, finish, name, silks,
// win and place odds, popularity positions in five markets, body weight,
// jockey, weight carried and trainer; a scratched horse shows its
// abnormality under "単勝", "ﾄﾘｹｼ" under the place odds and "消" in the
// popularity columns. Nothing without a race card.
void FillOddsCard(const OddsRace& race, Grid& grid);

// One 600-twip row per horse with its name, sex, age and coat, its silks
// and its owner. Nothing without a race card.
void FillSilksGrid(const OddsRace& race, Grid& grid);

// The forecast per horse and the chart of the forecast gaps, drawn only
// when the race has a forecast or its race card carries results; false
// (both grids unchanged) otherwise.
bool FillMiningPanels(const OddsRace& race, Grid& list, Grid& chart);

// The chart column of a forecast gap in hundredths of a second: 6 ("G")
// for 0 to 4, 7 for 5 to 20 (the 0.2 band), 8 for 21 to 40, ..., 21 for
// 281 to 300, and 22 ("Over") for any other gap, negative ones included.
int MiningBandColumn(long long hundredths);

// The background of a popularity position text "1" to "5"; nothing for
// any other text.
std::optional<Colour> RankTextColour(std::string_view position);

// The silks picture of an owner: the race data folder + "RCOV/BN" + owner
// code + ".bmp" when that file exists, else "".
std::string SilksPicture(const std::string& denDir, std::string_view ownerCode);

} // namespace pw

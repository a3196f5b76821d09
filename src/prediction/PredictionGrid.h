#pragma once
// The prediction grid of the main window: one row per race of the race list
// with the race, its six 本紙 and six 穴党 pairs, the exacta, quinella and
// quinella-place payouts, and the pairs that hit coloured.
//
// Columns: 0 "開催日", 1 "馬場", 2 "RACE", 3 "本題", 4..9 "本紙１".."本紙６",
// 10..15 "穴党１".."穴党６", 16 "馬単", 17 "馬連", 18..20 "ワイド",
// 21 "開催レース". Row 0 is the header.

#include "controls/Grid.h"

#include <optional>
#include <string>
#include <string_view>

namespace pw {

namespace PredictionColumn {
inline constexpr int Date = 0;
inline constexpr int Track = 1;
inline constexpr int RaceText = 2;
inline constexpr int Name = 3;
inline constexpr int FirstHonshi = 4;
inline constexpr int FirstAnato = 10;
inline constexpr int LastPair = 15;
inline constexpr int Exacta = 16;
inline constexpr int Quinella = 17;
inline constexpr int FirstWide = 18;
inline constexpr int RaceLabel = 21;
inline constexpr int Count = 22;
} // namespace PredictionColumn

// Makes the grid the empty prediction grid: 22 columns, the header row with
// its captions and no race rows.
void SetupPredictionGrid(Grid& grid);

// The caption of a column.
std::string_view PredictionCaption(int col);

// True when the grid holds no more than its header row.
bool PredictionGridEmpty(const Grid& grid);

// A date written "yyyy/mm/dd" (also "yyyy/m/d" or eight digits) as eight
// digits "yyyymmdd"; nothing when the text is no such date.
std::optional<std::string> DateDigits(std::string_view date);

// The date as "mm/dd"; "" when the text is no date.
std::string MonthDayText(std::string_view date);

// The version as the summaries print it: major "." minor and the revision
// directly after it ("3.3.0" gives "3.30").
std::string SummaryVersion(std::string_view version);

} // namespace pw

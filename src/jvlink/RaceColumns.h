#pragma once
// The columns of the race list (ListView2) of the main window and the odds
// viewer: the row text is the track, the sub-items follow in this order.

namespace pw {

// Column numbers of the race list.
namespace RaceColumn {
inline constexpr int Race = 1;
inline constexpr int Class = 2;
inline constexpr int Name = 3;
inline constexpr int Tosu = 4;
inline constexpr int Distance = 5;
inline constexpr int StartTime = 6;
inline constexpr int Date = 7;
inline constexpr int RaceKey = 8;
} // namespace RaceColumn

} // namespace pw

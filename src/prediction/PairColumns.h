#pragma once
// The columns of the pair grid (MSFlexGrid2): each row one pair of the
// prediction, its current odds per bet type, and the brackets of the pair.

namespace pw::PairColumn {

inline constexpr int No = 0;
inline constexpr int First = 1;           // ◎: horse A
inline constexpr int Second = 2;          // ○: horse B
inline constexpr int Quinella = 3;        // 馬連 A-B
inline constexpr int Wide = 4;            // ワイド A-B
inline constexpr int Exacta = 5;          // 馬単 A→B
inline constexpr int ExactaReverse = 6;   // 馬単 B→A
inline constexpr int BracketQuinella = 7; // 枠連 of the two brackets
inline constexpr int FirstBracket = 8;
inline constexpr int SecondBracket = 9;
inline constexpr int Count = 10;

// The odds columns, the ones a click may pick.
inline constexpr int FirstOdds = Quinella;
inline constexpr int LastOdds = BracketQuinella;

} // namespace pw::PairColumn

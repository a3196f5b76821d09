#pragma once
// Where a combination of horse (or bracket) numbers sits in an odds record:
// the 1-based entry number, or 0 when the combination has no entry (a number
// outside the record's range or a repeated horse).

namespace pw {

// Bracket quinella, brackets 1..8, the same bracket allowed: 1-1 is 1, 1-8 is
// 8, 2-2 is 9, 8-8 is 36.
int BracketPairPosition(int x, int y);

// Quinella and quinella place, horses 1..18 in either order: 1-2 is 1, 1-18 is
// 17, 2-3 is 18, 17-18 is 153.
int PairPosition(int a, int b);

// Exacta, first a and second b (1..18): 1-2 is 1, 1-18 is 17, 2-1 is 18,
// 18-17 is 306.
int ExactaPosition(int a, int b);

// The first entry of the trios whose lowest horse is h (1..16), less one:
// 0, 136, 256, ... 815.
int TrioOffset(int h);

// Trio, three different horses 1..18 in any order: 1-2-3 is 1, 1-2-18 is 16,
// 1-3-4 is 17, 16-17-18 is 816.
int TrioPosition(int a, int b, int c);

// Trifecta a, b, c in this order (1..18): 1-2-3 is 1, 1-2-18 is 16, 1-3-2 is
// 17, 18-17-16 is 4896.
int TrifectaPosition(int a, int b, int c);

} // namespace pw

#pragma once
// Sizes as the program's windows keep them: twips, 1440 to the inch, so 15
// twips to a pixel on a screen of 96 dots per inch.

namespace pw {

inline constexpr double TwipsPerInch = 1440.0;

// Pixels of a length in twips on a screen of the given logical dots per
// inch, rounded to the nearest pixel.
int TwipsToPixels(double twips, double dpi);
// Pixels of a length in twips at 96 dots per inch, as the grid pictures are
// drawn; lengths of 0 twips or less give 0.
int TwipsToPixels(int twips);
// Twips of a length in pixels on a screen of the given logical dots per inch.
double PixelsToTwips(double pixels, double dpi);

} // namespace pw

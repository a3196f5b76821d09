#pragma once
// How a control places text and pictures inside a cell or panel.

namespace pw {

// Placement inside a grid cell: horizontal and vertical. General puts text
// at the left and numbers at the right, vertically centred.
enum class Alignment {
    LeftTop,
    LeftCentre,
    LeftBottom,
    CentreTop,
    CentreCentre,
    CentreBottom,
    RightTop,
    RightCentre,
    RightBottom,
    General,
};

// Horizontal placement in a list-view column or a status-bar panel.
enum class TextAlignment { Left, Centre, Right };

} // namespace pw

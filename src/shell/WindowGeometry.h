#pragma once
// Where the program's windows were last left: a place and size in twips,
// kept under keys of section "Preview Window" of the settings file. Every
// window reads and writes its keys here.

#include <string>
#include <string_view>

namespace pw {

// A window's place and size in twips.
struct WindowGeometry {
    double top = 0;
    double left = 0;
    double width = 0;
    double height = 0;
    // Whether a size is kept (width and height above 0).
    bool HasSize() const { return width > 0 && height > 0; }
    friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// The keys of one window's place in section "Preview Window"; a window that
// keeps only its place has no width and height keys.
struct GeometryKeys {
    std::string_view top;
    std::string_view left;
    std::string_view width = {};
    std::string_view height = {};
};

// The main window: the close handler's keys, and the place written when the
// program ends.
inline constexpr GeometryKeys MainGeometryKeys{"Top", "Left", "Width", "Height"};
inline constexpr GeometryKeys MainPositionKeys{"MainTop", "MainLeft"};
inline constexpr GeometryKeys OddsViewerGeometryKeys{"OddsTop", "OddsLeft", "OddsWidth", "OddsHeight"};
inline constexpr GeometryKeys NoteBetPositionKeys{"NoteTop", "NoteLeft"};
inline constexpr GeometryKeys PayoutListPositionKeys{"PayTop", "PayLeft"};

// The window's keys: missing or unreadable values read as 0, a negative top
// or left as 0; width and height 0 when the window keeps no size.
WindowGeometry ReadWindowGeometry(const std::string& iniPath, const GeometryKeys& keys);

// Writes top and left, and width and height when the window keeps them, as
// single-precision numbers in text form. Throws std::runtime_error naming
// the file when it cannot be written.
void WriteWindowGeometry(const std::string& iniPath, const GeometryKeys& keys,
                         const WindowGeometry& geometry);

} // namespace pw

#pragma once
// Texts without the blanks at both ends. Each trim names the blanks it takes
// off; a text of blanks only gives the empty text. The result views the
// text given, so it lives as long as that text.

#include <string_view>

namespace pw {

// Without ASCII spaces: the padding of fixed-width record fields and columns.
std::string_view TrimSpaces(std::string_view text);

// Without ASCII spaces and tabs: settings values and typed numbers.
std::string_view TrimSpacesTabs(std::string_view text);

// Without ASCII spaces, tabs, carriage returns and line feeds: lines of
// typed notes.
std::string_view TrimSpacesTabsLineEnds(std::string_view text);

// Without ASCII spaces and full-width spaces (U+3000) of a UTF-8 text: names
// and titles as the windows and exports show them.
std::string_view TrimSpacesFullWidth(std::string_view text);

} // namespace pw

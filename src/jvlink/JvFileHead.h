#pragma once
// The file-name prefix under which the store keeps a record of an id.

#include <string>
#include <string_view>

namespace pw {

// Odds records O1..O6 are filed as ZO, UO, WO, SO, YO, QO (win/place/bracket,
// quinella, wide, exacta, trio, trifecta); every other id is its own prefix.
std::string JvFileHead(std::string_view recordId);

} // namespace pw

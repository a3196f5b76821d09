#pragma once
// The columns of the odds viewer's meeting and race lists (captions, widths
// in twips, alignments), laid out when the window loads.

#include "controls/ListView.h"

namespace pw {

// ListView1 as the main window's ("開催日", "馬場"); ListView2: "馬場",
// "Ｒ", "条件", "特別", "頭数", "距離", "発走", "開催日", "ファイル", centred
// but the first and "特別", without check boxes.
void SetupViewerLists(ListView& meetings, ListView& races);

} // namespace pw

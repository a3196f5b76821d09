/*
 * Lays out the odds viewer's meeting list with the main window's meeting columns
 * (SetupMeetingList) and the race list with nine columns, widths in twips, centred except the
 * track and "特別" columns.
 */
#include "oddsviewer/ViewerLists.h"

#include "prediction/MainWindowLayout.h"

namespace pw {

void SetupViewerLists(ListView& meetings, ListView& races) {
    constexpr auto Centre = TextAlignment::Centre;
    SetupMeetingList(meetings);
    races.SetColumns({{"馬場", 600},
                      {"Ｒ", 400, Centre},
                      {"条件", 800, Centre},
                      {"特別", 1200},
                      {"頭数", 600, Centre},
                      {"距離", 800, Centre},
                      {"発走", 800, Centre},
                      {"開催日", 1200, Centre},
                      {"ファイル", 1500, Centre}});
}

} // namespace pw

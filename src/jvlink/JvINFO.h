#pragma once
// The race list download: the race cards (RA) of the current week's race
// data, collected into "Jvinfo.txt" in the home folder.

#include "jvlink/JvKAISAI.h"

#include <chrono>
#include <string>

namespace pw {

class JvLink;
class Progress;

// The fromtime of the race list: 1 January 00:00:00 of this year
// ("yyyy0101000000"), also from 1 to 3 January.
std::string InfoFromTime(std::chrono::year_month_day today);

class JvINFO {
public:
    // home is the program's home folder.
    JvINFO(JvLink& jvLink, Progress& progress, std::string home);

    // One complete download. Jvinfo.txt is replaced by the RA records in the
    // order they arrive, one per line; the rest of a downloaded file is
    // skipped as soon as a record of another kind arrives. A week without
    // races (no data) leaves an empty file. Progress texts go to panel 5,
    // which ends with "ダウンロード終了" when the list was written and with
    // what went wrong otherwise.
    DownloadResult JvOpen();
    DownloadResult JvOpen(std::chrono::year_month_day today);

    // The path of Jvinfo.txt.
    const std::string& InfoPath() const { return path_; }

private:
    DownloadResult ReadLoop();

    JvLink& jv_;
    Progress& progress_;
    std::string path_;
};

} // namespace pw

#pragma once
// Clearing the local store: "今週レース情報" before the new week's data and
// the menu "データ削除". Both also remove the program's own temporary files
// (IsTemporaryFileName) that an interrupted write left beside the store
// files, and no other file. The race data folder and its "RCOV/" folder
// stay; the sub folders inside "RCOV/" go.

#include "text/Progress.h"

#include <chrono>
#include <string>

namespace pw {

// Whether the folder holds a file with the extension (".txt").
bool HasFilesWithExtension(const std::string& folder, std::string_view extension);

// "今週レース情報", steps 1 and 2: when the race data folder denDir holds
// "*.txt", panel 4 "旧データ削除中。。。" and every "*.txt" goes; on Tuesday
// to Friday also panel 5 "旧出走馬データ削除中。。。", every "*.odz" and
// everything in "RCOV/". Returns the number of files removed.
int ClearForNewWeek(const std::string& denDir, std::chrono::weekday today, Progress& progress);

// "データ削除": only when denDir holds "*.txt": panel 4 "旧データ削除中。。。",
// every "*.txt", then every "*.odz", then, when "RCOV/" holds anything,
// panel 5 "旧出走馬データ削除中。。。" and everything in it. Panels 4 and 5
// are cleared at the end. Returns the number of files removed.
int DeleteStoreData(const std::string& denDir, Progress& progress);

} // namespace pw

#pragma once
// Paths of the store files that the views read per runner. A field that does
// not hold the digits its name needs gives "" (no file), so no record text
// can name a path outside the store.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// denDir + "SE" + race key + horse number in two digits + ".txt".
std::string RunnerFile(const std::string& denDir, const std::string& raceKey, int horse);

// denDir + "RCOV/CK" + pedigree number + ".txt" (career counts) and
// denDir + "RCOV/UM" + pedigree number + ".txt" (horse master).
std::string CareerFile(const std::string& denDir, const std::string& kettoNo);
std::string MasterFile(const std::string& denDir, const std::string& kettoNo);

// The keys of the race cards of a day (yyyymmdd) in the race data folder,
// in key order: the files "RA" + day + track + race + ".txt" that exist as
// regular files, for every track code of the code table (racecourses at
// home and abroad) and race numbers from 01 up (12 a day; a track with a
// 12th race is asked for more until one is missing). Only the names the day
// can have are looked up, so the cost follows the day, not the size of the
// folder. Nothing for a day that is not 8 digits.
std::vector<std::string> DayRaceKeys(const std::string& denDir, std::string_view day);

// The same for the per-race files of another kind and the given track
// codes: the keys of the files prefix + day + track + race + ".txt"
// (prefix "HR": the payouts of a day).
std::vector<std::string> DayFileKeys(const std::string& denDir, std::string_view prefix, std::string_view day,
                                     const std::vector<std::string_view>& tracks);

// The names of the regular files of a folder (symbolic links followed) for
// which keep(name) is true, sorted. A missing or unreadable folder holds
// none. Reads the folder's entries without building a path per entry.
std::vector<std::string> FolderFileNames(const std::string& dir,
                                         const std::function<bool(std::string_view)>& keep);

} // namespace pw

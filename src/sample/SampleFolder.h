#pragma once
// The source folder of the sample week: every file the JV-Link stand-in
// serves, by its path relative to the folder.
//
//   RACE/  race cards (entries and results), runners, payouts, final odds
//   RCVN/  horses, career counts, past runs and their races, people
//   BLOD/  breeding horses of the runners' pedigrees
//   0B30/<race key>/<mmddhhmm>.txt   odds of one announcement
//   0B11 .. 0B17/<yyyymmdd>/          race-day data of a date

#include "sample/SampleModel.h"

#include <map>
#include <string>

namespace pw::sample {

using SampleFiles = std::map<std::string, std::string>; // relative path -> CP932 bytes

// deliveryPrefix goes before the names of the RCVN and BLOD files.
SampleFiles BuildSampleFiles(const SampleWeek& week, const std::string& deliveryPrefix = "");

struct SampleSummary {
    Date saturday, sunday;
    int meetings = 0;
    int races = 0;
    int runners = 0;
    int horses = 0;
    int files = 0;
    long long bytes = 0;
};

// Writes the files under dir, which must be missing or empty (the folder is
// created). Throws std::runtime_error naming the folder or file on failure.
SampleSummary WriteSampleFolder(const std::string& dir, const SampleWeek& week);

// Writes a season of `weeks` weekends ending with the one of lastSaturday
// (GenerateSeason), one weekend at a time, under dir, which must be missing
// or empty. Each week has its own RCVN and BLOD delivery, its files named
// with the Friday before the weekend first ("RCVN/20240531UM.txt"); with one
// week this is WriteSampleFolder of GenerateSampleWeek. The summary counts
// every weekend (horses: all horses of the season); its dates are the first
// Saturday and the last Sunday.
SampleSummary WriteSampleSeason(const std::string& dir, unsigned long long seed, const Date& lastSaturday,
                                int weeks);

} // namespace pw::sample

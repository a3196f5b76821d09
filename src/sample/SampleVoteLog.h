#pragma once
// Vote logs of the sample week, as the outside voting tool writes them
// (records of 2,142 bytes, one per accepted vote): LOG/<Saturday>.log with
// votes on Saturday's races, some winning, two on a scratched runner, and
// LOG/<Sunday>.log with votes bought on Saturday for Sunday's races, which
// have no payouts yet.

#include "sample/SampleModel.h"

#include <map>
#include <string>

namespace pw::sample {

// Relative path ("LOG/yyyymmdd.log") -> CP932 bytes.
std::map<std::string, std::string> BuildSampleVoteLogs(const SampleWeek& week);

// Writes the vote logs under dir/LOG/. Throws std::runtime_error naming the
// file on failure.
void WriteSampleVoteLogs(const std::string& dir, const SampleWeek& week);

} // namespace pw::sample

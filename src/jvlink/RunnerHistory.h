#pragma once
// A horse's runner history file ("RCOV/SE" + horse ID + ".txt"): its past
// runs, one SE record per line, newest race first, as the newspaper view
// reads them.

#include <string>

namespace pw {

// The runner history of the SE record lines (CR LF ended) a download
// delivered for one horse, in their order of arrival: each race (date,
// track and race number) once, with the record delivered last, and the
// races newest first (by date, track, meeting, day and race number). A
// download that takes several deliveries of a horse's career so leaves
// each run once.
std::string OneRunPerRace(std::string lines);

} // namespace pw

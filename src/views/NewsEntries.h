#pragma once
// The newspaper entries of one race: every runner's entry from today's
// runner file, its past runs from its result history (newest first, at most
// eight, today's race and later ones left out), its career blocks from the
// CK and UM records, its prize index and rank, and the composed texts of the
// grid cells. kzNEWS and JvNews build their grids from these entries.

#include "records/Den.h"
#include "text/Progress.h"
#include "views/HorseEntry.h"

#include <string>
#include <vector>

namespace pw {

class JvSei;
class JvSYU;
class JvUma;

struct NewsOptions {
    // 0: three detailed past runs; 1: two and a compact list of runs 3 to 8.
    int pastMode = 0;
    // Keep the data-mining rank and time of the entries (kzNEWS).
    bool dataMining = false;
    // Show each runner's number and name in status panel 4 (kzNEWS).
    bool statusTexts = false;
};

// Today's race with its entries.
struct NewsRace {
    std::string raceKey;
    JvDen den;
    int tosu = 0;
    std::vector<HorseEntry> entries; // entries[r - 1] is horse number r
    bool oddsRead = false;           // the win/bracket odds file was read
    std::string getOdds, oddsDate, oddsTime;
};

// Reads the race of the store folder denDir (ending "/") and builds its
// entries; false (and nothing built) when the race card cannot be read.
bool CollectNewsEntries(const std::string& denDir, const std::string& raceKey, const NewsOptions& options,
                        Progress& progress, NewsRace& race);

// The entry fields of a runner from its opened runner file (bracket, number,
// name, weight, jockey, trainer, owner, ...); finish and odds aside.
void ReadEntryFields(const JvSei& sei, HorseEntry& entry);

// The runs of the horse's history file that are results of this horse
// before today's date, newest first, at most eight, with their intervals
// and race details; counts the runs ridden by today's jockey and sets the
// jockey-change mark.
void CollectPastRuns(const std::string& denDir, const JvDen& today, HorseEntry& entry, Progress& progress);

// The career blocks, pedigree, birth data and prizes from the horse's CK
// and UM records (the CK record preferred for the counts when its file
// exists), and the prize index.
void ReadCareer(const std::string& denDir, const JvDen& today, HorseEntry& entry);
// The same from records already opened.
void ReadCareer(const JvDen& today, const JvSYU& ck, const JvUma& um, HorseEntry& entry);

// Distance class of a race distance: "短" 400..1600, "中" 1601..2200, "長"
// above, "" below 400.
std::string DistanceClass(int metres);

// rank = 1 + the number of other entries with a larger positive index, for
// the entries with a positive prize index.
void RankPrizeIndexes(std::vector<HorseEntry>& entries);

// The detailed six-line text of a past run; empty when its track is blank.
std::string PastRunCell(const PastRun& run);
// The line of run i (3..8) in the compact list, CRLF included.
std::string CompactLine(int i, const PastRun& run);
// The past-run cells of an entry: run 1 and 2 detailed, run 3 detailed
// (pastMode 0) or the compact list of runs 3 to 8 (pastMode 1).
void ComposePastCells(HorseEntry& entry, int pastMode);

// The name, rider and trainer blocks of an entry; raceLucky is today's
// lucky number.
void ComposeBlocks(HorseEntry& entry, const std::string& raceLucky);

} // namespace pw

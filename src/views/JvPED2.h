#pragma once
// The pedigree view: every runner of a race with its name block, odds,
// rider and trainer blocks, career statistics and three pedigree columns
// (sire side, sire's parents, dam's parents) in which every ancestor
// carries a cycle value from its age when its descendant was conceived;
// sire and dam, and each pair of grand-parents, marked "+" and "-", and the
// dam line searched for the ancestor whose value repeats the dam's.

#include "controls/Grid.h"
#include "text/Progress.h"
#include "views/HorseEntry.h"
#include "views/ViewPictures.h"

#include <array>
#include <string>

namespace pw {

class JvDen;

// Per ancestor 0..14 (0 the runner, 1 sire, 2 dam, 3 sire's sire, ...; the
// parents of k are 2k + 1 and 2k + 2).
using Ancestors = std::array<std::string, 15>;

struct PedigreeEntry {
    HorseEntry entry;
    Ancestors birthYears; // birth years as read ("" when unknown)
    Ancestors values;     // cycle values "0.00".."1.75" or four spaces
    Ancestors marks;      // "+", "-" or "" for ancestors 1..6
    std::string damLine;  // "<母母>" .. or ""
    std::string prizePerStart;
};

// The cycle value of an ancestor born ancestorYear whose descendant was born
// descendantYear: a = the difference less one; (a mod 8) x 0.25 with two
// decimals when 0 <= a <= 47, else four spaces.
std::string CycleValue(std::string_view descendantYear, std::string_view ancestorYear);
// The values of ancestors 1..14 from the birth years 0..14 (element 0 stays "").
Ancestors CycleValues(const Ancestors& birthYears);
// The dam-line label of the values.
std::string DamLineLabel(const Ancestors& values);
// The "+"/"-" marks of the pairs (1, 2), (3, 4), (5, 6).
Ancestors PairMarks(const Ancestors& values);

// The texts of columns 2..9 of a runner's row (elements 0 and 1 unused);
// raceLucky: today's lucky number.
std::array<std::string, 10> PedigreeCells(const PedigreeEntry& p, const std::string& raceLucky);

// Prepares an empty pedigree grid: 10 columns with widths, alignments and
// header texts in row 0 (not fixed).
void SetupPedigreeGrid(Grid& grid);

class JvPED2 {
public:
    // denDir: the store root (ending "/"), with the horse files under
    // "RCOV/"; pictures: the picture lists.
    JvPED2(std::string denDir, ViewPictures pictures, Progress& progress);

    // Fills grid and label for the race raceKey whose files are in
    // denDir + raceFolder (raceFolder "" or ending "/"). Nothing changes
    // when the race card cannot be read.
    void RACE_VIEW(const std::string& raceFolder, const std::string& raceKey, Grid& grid, std::string& label);

private:
    std::string denDir_;
    ViewPictures pictures_;
    Progress& progress_;
};

} // namespace pw

#pragma once
// JV-Data records of the sample week, built from the model with the record
// builder. Each function returns one record line (CP932, CR LF) or, for the
// odds, the six lines of one announcement.

#include "sample/SampleModel.h"
#include "sample/SampleOdds.h"

#include <string>
#include <vector>

namespace pw::sample {

// Race records. kind is the データ区分; made the データ作成年月日.
std::string RaRecord(const Race& race, char kind, const Date& made);
std::string PastRaRecord(const PastRace& race);
std::string SeRecord(const SampleWeek& week, const Race& race, const Runner& runner, char kind,
                     const Date& made);
std::string PastSeRecord(const SampleWeek& week, const Horse& horse, const PastRun& run);
std::string HrRecord(const Race& race, char kind, const Date& made);

// O1 .. O6 of one announcement; kind overrides the snapshot's own kind
// when not 0.
std::vector<std::string> OddsRecords(const Race& race, const OddsSnapshot& snapshot, char kind = 0);

// Notices and race-day data.
std::string AvRecord(const SampleWeek& week, const Race& race, const Runner& runner);
std::string JcRecord(const SampleWeek& week, const Race& race, const Runner& runner);
std::string TcRecord(const Race& race);
std::string CcRecord(const Race& race);
std::string WeRecord(const Meeting& meeting, size_t change);
std::string WhRecord(const SampleWeek& week, const Race& race);
std::string DmRecord(const Race& race);
std::string TmRecord(const Race& race);

// Master data.
std::string UmRecord(const SampleWeek& week, const Horse& horse, const Date& made);
std::string CkRecord(const SampleWeek& week, const Race& race, const Runner& runner, const Date& made);
std::string KsRecord(const SampleWeek& week, const Person& jockey, const Date& made);
std::string ChRecord(const SampleWeek& week, const Person& trainer, const Date& made);
std::string BrRecord(const SampleWeek& week, const Breeder& breeder, const Date& made);
std::string BnRecord(const SampleWeek& week, const Owner& owner, const Date& made);
std::string HnRecord(const SampleWeek& week, const BreedingHorse& horse, const Date& made);

// The final odds tables of a race (the last snapshot).
OddsTables FinalOdds(const Race& race);
// The SE data kind of a race's DM forecast ('3' just before the race, '2' on the day).
char MiningKind(const Race& race);

} // namespace pw::sample

/*
 * Builds the whole sample folder in memory as a map from relative path to bytes. Race files, then
 * the master deliveries, then the real-time files are added in that order, mostly by appending, so
 * all records sharing a path are joined in generation order. Writing walks the map in path order.
 * WriteSampleFolder and WriteSampleSeason first require a missing or empty folder. Each week then
 * goes through WriteWeek, which builds the map, adds the week to the shared summary, writes every
 * file and then the vote logs.
 */
#include "sample/SampleFolder.h"

#include "sample/SampleGenerate.h"
#include "sample/SampleRecordParts.h"
#include "sample/SampleRecords.h"
#include "sample/SampleVoteLog.h"
#include "text/FileIO.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace pw::sample {
namespace {

std::string Two(int n) {
    // Pads 0 to 99 to two digits: 5 becomes "105", then "05".
    return std::to_string(100 + n).substr(1);
}

void AddRaceFiles(const SampleWeek& w, SampleFiles& files) {
    for (const Meeting& m : w.meetings) {
        // The first race's finished flag decides for the whole meeting whether result files are
        // written.
        const bool finished = !m.races.empty() && m.races.front().finished; // results are in
        // Entry-stage records are dated two days before the race day.
        const Date entered = AddDays(m.date, -2);
        const std::string day = Ymd(m.date);
        // References into a std::map stay valid while other keys are inserted, so these can be
        // held across the loop.
        std::string& ra2 = files["RACE/RA" + day + "K2.txt"];
        std::string& se2 = files["RACE/SE" + day + "K2.txt"];
        for (const Race& race : m.races) {
            ra2 += RaRecord(race, '2', entered);
            for (const Runner& r : race.runners) {
                se2 += SeRecord(w, race, r, '2', entered);
            }
            // Entry files (K2) are written for every meeting, while result, payout and final odds
            // files are written only once the meeting is finished.
            if (!finished) {
                continue;
            }
            files["RACE/RA" + day + "K7.txt"] += RaRecord(race, '7', m.date);
            std::string& se7 = files["RACE/SE" + day + "K7.txt"];
            for (const Runner& r : race.runners) {
                se7 += SeRecord(w, race, r, '7', m.date);
            }
            files["RACE/HR" + day + ".txt"] += HrRecord(race, '2', m.date);
            // The final odds come from the last snapshot, so a finished race needs at least one
            // snapshot.
            std::vector<std::string> odds = OddsRecords(race, race.snapshots.back(), '4');
            for (size_t k = 0; k < odds.size(); ++k) {
                // The k-th odds record goes to file O(k+1); for example, the third goes to O3.
                files["RACE/O" + std::to_string(k + 1) + day + ".txt"] += odds[k];
            }
        }
    }
}

// The weekly delivery of horse, people and breeding data for the week's
// runners. `prefix` goes before each file name (a season keeps one delivery
// per week apart).
void AddMasterFiles(const SampleWeek& w, const std::string& prefix, SampleFiles& files) {
    // Horse and people records are dated the Friday before the weekend.
    const Date friday = AddDays(w.saturday, -1);
    std::string& um = files["RCVN/" + prefix + "UM.txt"];
    std::string& ck = files["RCVN/" + prefix + "CK.txt"];
    std::string& se = files["RCVN/" + prefix + "SE.txt"];
    // The map collects a past race once, however many runners ran in it, and orders the RA records
    // by race key.
    std::map<std::string, const PastRace*> past; // the runners' past races by key
    for (const Meeting& m : w.meetings) {
        for (const Race& race : m.races) {
            for (const Runner& r : race.runners) {
                const Horse& h = w.horses[static_cast<size_t>(r.horse)];
                um += UmRecord(w, h, friday);
                ck += CkRecord(w, race, r, AddDays(m.date, -2));
                for (const PastRun& run : h.runs) { // newest first, as the runner files keep them
                    se += PastSeRecord(w, h, run);
                    const PastRace& p = w.pastRaces[static_cast<size_t>(run.race)];
                    // emplace keeps the first entry for a key, so repeats are ignored.
                    past.emplace(p.card.Key(), &p);
                }
            }
        }
    }
    std::string& ra = files["RCVN/" + prefix + "RA.txt"];
    for (const auto& [key, p] : past) {
        // The RA records are written only after all runners have been seen, so each shared race
        // appears once.
        ra += PastRaRecord(*p);
    }
    for (const Person& j : w.jockeys) {
        files["RCVN/" + prefix + "KS.txt"] += KsRecord(w, j, friday);
    }
    for (const Person& t : w.trainers) {
        files["RCVN/" + prefix + "CH.txt"] += ChRecord(w, t, friday);
    }
    for (const Breeder& b : w.breeders) {
        files["RCVN/" + prefix + "BR.txt"] += BrRecord(w, b, friday);
    }
    for (const Owner& o : w.owners) {
        files["RCVN/" + prefix + "BN.txt"] += BnRecord(w, o, friday);
    }
    for (const BreedingHorse& b : w.breeding) {
        // Breeding records are dated three days before the Saturday, which is the Wednesday.
        files["BLOD/" + prefix + "HN.txt"] += HnRecord(w, b, AddDays(w.saturday, -3));
    }
}

void AddRealtimeFiles(const SampleWeek& w, SampleFiles& files) {
    for (const Meeting& m : w.meetings) {
        const std::string day = Ymd(m.date);
        const std::string dayTrack = day + Two(m.track);
        // Notices of the day in the order of their announcement: weather
        // and going first, then the race notices.
        std::string& notices = files["0B14/" + day + "/" + dayTrack + ".txt"];
        for (size_t i = 0; i < m.going.size(); ++i) {
            notices += WeRecord(m, i);
        }
        for (const Race& race : m.races) {
            for (const Runner& r : race.runners) {
                if (r.scratched) {
                    notices += AvRecord(w, race, r);
                }
                // A non-negative formerJockey marks a change of rider.
                if (r.formerJockey >= 0) {
                    notices += JcRecord(w, race, r);
                }
            }
            if (race.formerStartTime) {
                notices += TcRecord(race);
            }
            if (race.formerDistance) {
                notices += CcRecord(race);
            }
            files["0B11/" + day + "/WH" + dayTrack + ".txt"] += WhRecord(w, race);
            files["0B13/" + day + "/DM" + dayTrack + ".txt"] += DmRecord(race);
            files["0B17/" + day + "/TM" + dayTrack + ".txt"] += TmRecord(race);
            if (race.finished) {
                files["0B12/" + day + "/HR" + dayTrack + ".txt"] += HrRecord(race, '1', m.date);
            }
            for (const OddsSnapshot& s : race.snapshots) {
                std::string text;
                for (std::string& line : OddsRecords(race, s)) {
                    text += line;
                }
                // Each snapshot gets its own file, assigned rather than appended, named by its
                // announcement time; two snapshots with the same announced text would leave only
                // the later one.
                files["0B30/" + race.card.Key() + "/" + parts::Announced(s.at) + ".txt"] = std::move(text);
            }
        }
    }
}

} // namespace

SampleFiles BuildSampleFiles(const SampleWeek& week, const std::string& deliveryPrefix) {
    SampleFiles files;
    AddRaceFiles(week, files);
    AddMasterFiles(week, deliveryPrefix, files);
    AddRealtimeFiles(week, files);
    return files;
}

namespace {

void CheckEmptyFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // If either check reports an error, the folder counts as missing. Anything present that is not
    // an empty directory is refused.
    if (fs::exists(dir, ec) && !(fs::is_directory(dir, ec) && fs::is_empty(dir, ec))) {
        throw std::runtime_error("\"" + dir + "\" exists and is not an empty folder");
    }
}

// Writes the files of a week under dir and adds the week to the summary.
void WriteWeek(const std::string& dir, const SampleWeek& week, const std::string& deliveryPrefix,
               SampleSummary& s) {
    namespace fs = std::filesystem;
    std::error_code ec;
    SampleFiles files = BuildSampleFiles(week, deliveryPrefix);
    // Meetings, races, runners, files and bytes accumulate over the weeks, while horses is
    // overwritten, so it holds the count of the last week written.
    s.meetings += static_cast<int>(week.meetings.size());
    for (const Meeting& m : week.meetings) {
        s.races += static_cast<int>(m.races.size());
        for (const Race& r : m.races) {
            s.runners += static_cast<int>(r.runners.size());
        }
    }
    s.horses = static_cast<int>(week.horses.size());
    for (const auto& [path, bytes] : files) {
        fs::path file = fs::path(dir) / path;
        // Each file's folder is created before the write, and a failure stops the run with the
        // folder named.
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            throw std::runtime_error("cannot create the folder \"" + file.parent_path().string() +
                                     "\": " + ec.message());
        }
        WriteFileAtomically(file.string(), bytes);
        ++s.files;
        s.bytes += static_cast<long long>(bytes.size());
    }
    // Vote logs are written after the week's other files.
    WriteSampleVoteLogs(dir, week);
}

} // namespace

SampleSummary WriteSampleFolder(const std::string& dir, const SampleWeek& week) {
    CheckEmptyFolder(dir);
    SampleSummary s;
    s.saturday = week.saturday;
    s.sunday = week.sunday;
    WriteWeek(dir, week, "", s);
    return s;
}

SampleSummary WriteSampleSeason(const std::string& dir, unsigned long long seed, const Date& lastSaturday,
                                int weeks) {
    CheckEmptyFolder(dir);
    SampleSummary s;
    bool first = true;
    GenerateSeason(seed, lastSaturday, weeks, [&](const SampleWeek& week) {
        if (first) {
            // Only the first week sets the Saturday, while every week overwrites the Sunday, which
            // ends as the last one.
            s.saturday = week.saturday;
            first = false;
        }
        s.sunday = week.sunday;
        // One delivery of horse and breeding data a week, named by its
        // Friday so that the weeks are served in date order.
        WriteWeek(dir, week, weeks > 1 ? Ymd(AddDays(week.saturday, -1)) : "", s);
    });
    return s;
}

} // namespace pw::sample

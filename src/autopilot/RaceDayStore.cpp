/*
 * Builds a RaceDay from the store files. For each race key of the day it reads the race card and
 * its post time, lets a stored change notice move that time, and checks for a payout record. A
 * race card that fails a check is listed in skipped instead of giving a race.
 */
#include "autopilot/RaceDayStore.h"

#include "autopilot/AutopilotHours.h"
#include "jvlink/StoreNames.h"
#include "records/Den.h"
#include "records/StorePaths.h"
#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "text/FileIO.h"

namespace pw {

using namespace std::chrono;

namespace {

constexpr const FieldLayout& kNewPost = LayoutField("TC", "変更後発走時刻");

// The last record of a store file when it is a whole record of the id that
// is not withdrawn (data kind "0"); "" otherwise.
std::string StoredRecord(const std::string& path, std::string_view id) {
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        return {};
    }
    std::string record(LastLine(*bytes));
    // A notice or payout that is cut short, of another record kind or withdrawn counts as absent,
    // so the card's post time stands or the payout stays missing.
    if (!record.starts_with(id) || !IsWholeRecord(record) || DataKind(record) == "0") {
        return {};
    }
    return record;
}

} // namespace

StoredRaceDay ReadRaceDay(const std::string& denDir, local_days date) {
    StoredRaceDay stored;
    stored.day.date = date;
    for (const std::string& key : DayRaceKeys(denDir, DayKey(date))) {
        const std::string path = denDir + "RA" + key + ".txt";
        JvDen den;
        den.Jv_Open(path);
        std::optional<minutes> post;
        // The card must be a whole "RA" record whose own key matches the file it was found under.
        if (den.Bytes().starts_with("RA") && IsWholeRecord(den.Bytes()) && den.DateBabaRace() == key) {
            post = ParseClockDigits(den.HassoTime());
        }
        if (!post) {
            stored.skipped.push_back(path);
            continue;
        }
        // A post-time change notice moves the post.
        const std::string notice = StoredRecord(denDir + "TC" + key + ".txt", "TC");
        if (!notice.empty()) {
            // A notice whose new time cannot be read leaves the race card's post time.
            if (auto moved = ParseClockDigits(FieldBytes(notice, kNewPost))) {
                post = moved;
            }
        }
        stored.day.races.push_back(
            {key, date + *post, !StoredRecord(denDir + "HR" + key + ".txt", "HR").empty()});
    }
    return stored;
}

} // namespace pw

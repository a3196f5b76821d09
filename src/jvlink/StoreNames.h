#pragma once
// The names of the local store's files, built from the fields of the record
// they keep, and the small reads every store writer shares.
//
// A name is built only from fields that hold what their layout allows: the
// digits of dates, race and horse numbers, horse IDs, breeding numbers and
// codes, the digits and capital letters of track codes (tracks abroad have
// codes such as "A8"), and one of the known record ids. Any other record gets
// no name, so no record can name a path outside the store.

#include "text/Digits.h"

#include <string>
#include <string_view>

namespace pw {

// The record of a JVRead buffer: its text up to the first CR LF (the whole
// buffer when there is none).
std::string_view RecordText(std::string_view buffer);

// The data kind (byte 3) and creation date (bytes 4..11) of a record; what
// is there when the record is shorter.
std::string_view DataKind(std::string_view record);
std::string_view CreationDate(std::string_view record);

// Whether a record (its text without CR LF) is whole: its length with CR LF
// is the one its record id calls for. Unknown ids are never whole.
bool IsWholeRecord(std::string_view record);

// The last line of a file's bytes without its CR LF; line ends after it
// are ignored. Empty for an empty file.
std::string_view LastLine(std::string_view bytes);

// The file of a record stored by the meeting download, relative to the
// folder it is stored in (the race data folder, or its RCOV folder for the
// master data):
//   KS, CH: id + code (12, 5)          BR: id + code (12, 8)
//   BN: id + code (12, 6)              UM: id + horse ID (12, 10)
//   CK: id + horse ID (28, 10)
//   RA, HR, O1..O6 (as ZO..QO): prefix + date (12, 8) + track (20, 2) + race (26, 2)
//   SE: as RA + horse number (29, 2)
//   HN: first four characters of the breeding number (12, 10) + "/HN" + breeding number
// each followed by ".txt". "" for other ids and for unsafe fields.
std::string StoreFileName(std::string_view record);

// Whether records of the id have a store name (StoreFileName) or a real-time
// name (RealtimeFileName) when their fields are sound; a record of such an id
// without a name was refused for an unsafe field.
bool HasStoreName(std::string_view id);
bool HasRealtimeName(std::string_view id);

// The file of a record stored by a real-time download, in the race data
// folder: TK, RA, HR, HY, HQ, H1, H6, O1..O6 (as ZO..QO), WH, TC, CC, DM, TM
// per race; SE per race and horse number (29, 2); AV, JC per race and horse
// number (36, 2). "" for other ids and for unsafe fields.
std::string RealtimeFileName(std::string_view record);

// The odds history of a race and bet type: ZO..QO + date + track + race +
// ".odz", for O1..O6 records only.
std::string OddsFileName(std::string_view record);

// The weather and going file of a track and day: "WE" + date + track +
// ".txt", for WE records only.
std::string WeatherFileName(std::string_view record);

// The runner file of a horse in the RCOV folder: "SE" + horse ID (31, 10) +
// ".txt", for SE records only.
std::string RunnerFileName(std::string_view record);

// The owner's silks picture in the RCOV folder: "BN" + owner code (12, 6) +
// ".bmp", for BN records only.
std::string SilksFileName(std::string_view record);

// Whether a file exists (as anything: a folder in the way counts).
bool PathExists(const std::string& path);

// The bytes of a store file, or "" with found false when it does not exist.
// A file that exists but cannot be read throws std::runtime_error naming it,
// so it is never taken for a missing one and overwritten.
std::string ReadStoreFile(const std::string& path, bool& found);

// Deletes a store file; a missing file is no error. Throws
// std::runtime_error naming the file when it cannot be deleted.
void RemoveStoreFile(const std::string& path);

} // namespace pw

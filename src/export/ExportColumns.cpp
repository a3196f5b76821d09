/*
 * Turns the fixed-width bytes of record fields into typed SQL values. CutValue first handles the
 * conversions that read no single field (race key, race date, constant, entry, file ID, the whole
 * record). Otherwise it cuts the column's field, using the row's entry when the column's entry is
 * 0, and passes it to one converter per Conv. Each converter writes NULL when the bytes fail its
 * shape checks. SqlType gives the declared type matching what CutValue writes, and IsEmptyEntry
 * decides whether an entry of a long table yields a row.
 */
#include "export/ExportColumns.h"

#include "records/layout/RecordField.h"
#include "text/Cvt.h"
#include "text/Sjis.h"
#include "text/Trim.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace pw::exportdb {
namespace {

// An empty string is not all digits, so blank fields fail every check that needs digits.
bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool AllOf(std::string_view s, char c) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [c](char x) { return x == c; });
}

// Callers pass only strings AllDigits accepted; from_chars leaves v at 0 if it parses nothing.
int64_t ToInt(std::string_view digits) {
    int64_t v = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), v);
    return v;
}

// Reads the two digits at at and at + 1; callers have already checked the length and digits.
int Int2(std::string_view s, size_t at) {
    return (s[at] - '0') * 10 + (s[at + 1] - '0');
}

// yyyymmdd as yyyy-mm-dd, or NULL when it is not a date.
void SetDate(std::string_view s, SqlValue& value) {
    if (s.size() != 8 || !AllDigits(s)) {
        value.SetNull();
        return;
    }
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(ToInt(s.substr(0, 4)))),
                                           std::chrono::month(static_cast<unsigned>(Int2(s, 4))),
                                           std::chrono::day(static_cast<unsigned>(Int2(s, 6)))};
    // Year 0 is rejected on its own because chrono accepts it. date.ok() rejects month 13, day 00,
    // or a day past the month's end, such as day 31 in a 30-day month.
    if (ToInt(s.substr(0, 4)) == 0 || !date.ok()) {
        value.SetNull();
        return;
    }
    std::string text;
    text.reserve(10);
    text.append(s.substr(0, 4)).append("-").append(s.substr(4, 2)).append("-").append(s.substr(6, 2));
    value.SetText(text);
}

// hhmm as hh:mm, or NULL for 0000 and for what is not a time of day.
void SetClock(std::string_view s, SqlValue& value) {
    // For example, "0930" becomes "09:30"; "0000", "2400" and "1260" become NULL.
    if (s.size() != 4 || !AllDigits(s) || AllOf(s, '0') || Int2(s, 0) > 23 || Int2(s, 2) > 59) {
        value.SetNull();
        return;
    }
    std::string text(s.substr(0, 2));
    text.append(":").append(s.substr(2, 2));
    value.SetText(text);
}

void SetNumber(const Column& c, std::string_view bytes, SqlValue& value) {
    if (c.part > 0) {
        const auto from = static_cast<size_t>((c.part - 1) * c.width);
        // For example, with width 3 and part 2 the digits are bytes 3 to 5 of the field. A part
        // that starts past the field's end gives an empty view, which becomes NULL.
        bytes = from < bytes.size() ? bytes.substr(from, static_cast<size_t>(c.width)) : std::string_view();
    }
    std::string_view s = TrimSpaces(bytes);
    // The nines test looks at the stored digits, before the multiplier.
    if (!AllDigits(s) || ((c.nulls & NullNines) && AllOf(s, '9'))) {
        value.SetNull();
        return;
    }
    // For example, "0123" with multiplier 100 gives 12300, while with divisor 10 and multiplier 1
    // it gives 12.3. The zero test applies after multiplying.
    const int64_t n = ToInt(s) * c.multiplier;
    if ((c.nulls & NullZero) && n == 0) {
        value.SetNull();
    } else if (c.divisor > 1) {
        value.SetReal(static_cast<double>(n) / c.divisor);
    } else {
        value.SetInteger(n);
    }
}

// Seconds from minutes, seconds and `fraction` digits of a second; NULL
// for zero, all nines and seconds above 59.
void SetDuration(std::string_view s, size_t fraction, SqlValue& value) {
    if (s.size() != 3 + fraction || !AllDigits(s) || AllOf(s, '0') || AllOf(s, '9') || Int2(s, 1) > 59) {
        value.SetNull();
        return;
    }
    const double divisor = fraction == 1 ? 10.0 : 100.0;
    // For example, RaceTime "1234" gives 1 * 60 + 23 + 4 / 10 = 83.4 seconds, and MiningTime
    // "12345" gives 60 + 23 + 45 / 100 = 83.45.
    value.SetReal((s[0] - '0') * 60 + Int2(s, 1) + static_cast<double>(ToInt(s.substr(3))) / divisor);
}

void SetCombination(const Column& c, std::string_view bytes, SqlValue& value) {
    const auto width = static_cast<size_t>(c.width);
    // For example, width 2 turns "0312" into "03-12". A length that is not a multiple of the
    // width, or all zeros, gives NULL.
    if (width == 0 || bytes.empty() || bytes.size() % width != 0 || !AllDigits(bytes) || AllOf(bytes, '0')) {
        value.SetNull();
        return;
    }
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += width) {
        if (at > 0) {
            text += '-';
        }
        text.append(bytes.substr(at, width));
    }
    value.SetText(text);
}

std::string_view KeyBytes(const RowContext& row, const FieldLayout* field) {
    // An absent layout field gives an empty view, which fails the callers' length checks.
    return field ? FieldBytes(row.record, *field) : std::string_view();
}

bool IsTrackCode(std::string_view s) {
    return s.size() == 2 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
           });
}

void SetRaceId(const RowContext& row, SqlValue& value) {
    const RaceKeyFields* k = row.raceKey;
    const std::string_view year = k ? KeyBytes(row, k->year) : std::string_view();
    const std::string_view monthDay = k ? KeyBytes(row, k->monthDay) : std::string_view();
    const std::string_view track = k ? KeyBytes(row, k->track) : std::string_view();
    const std::string_view race = k ? KeyBytes(row, k->race) : std::string_view();
    // The result is always 4 + 4 + 2 + 2 = 12 characters; the track code may contain capital
    // letters.
    if (year.size() != 4 || monthDay.size() != 4 || !AllDigits(year) || !AllDigits(monthDay) ||
        !IsTrackCode(track) || race.size() != 2 || !AllDigits(race)) {
        value.SetNull();
        return;
    }
    std::string text;
    text.reserve(12);
    text.append(year).append(monthDay).append(track).append(race);
    value.SetText(text);
}

void SetRaceDate(const RowContext& row, SqlValue& value) {
    const RaceKeyFields* k = row.raceKey;
    if (!k || !k->year || !k->monthDay) {
        value.SetNull();
        return;
    }
    // Only year and month-day are needed; SetDate validates their 8 digits together.
    std::string date(KeyBytes(row, k->year));
    date.append(KeyBytes(row, k->monthDay));
    SetDate(date, value);
}

// mmddhhmm of an announcement in the race's year; an announcement in a later
// month than the race (December odds of a January race) is of the year before.
void SetAnnounced(const RowContext& row, std::string_view s, SqlValue& value) {
    const RaceKeyFields* k = row.raceKey;
    const std::string_view year = k && k->year ? KeyBytes(row, k->year) : std::string_view();
    const std::string_view monthDay = k && k->monthDay ? KeyBytes(row, k->monthDay) : std::string_view();
    if (s.size() != 8 || !AllDigits(s) || year.size() != 4 || !AllDigits(year) || monthDay.size() != 4 ||
        !AllDigits(monthDay)) {
        value.SetNull();
        return;
    }
    int64_t y = ToInt(year);
    // The months are compared as numbers: an announcement in month 12 for a race in month 01 takes
    // the race's year minus one.
    if (Int2(s, 0) > Int2(monthDay, 0)) {
        --y;
    }
    std::string text = std::to_string(y);
    // The year is padded with leading zeros to 4 digits.
    while (text.size() < 4) {
        text.insert(text.begin(), '0');
    }
    text.append("-").append(s.substr(0, 2)).append("-").append(s.substr(2, 2));
    text.append(" ").append(s.substr(4, 2)).append(":").append(s.substr(6, 2));
    value.SetText(text);
}

void SetSurface(std::string_view code, SqlValue& value) {
    const std::string surface = CvtTrackRyaku(code);
    // Only a result exactly equal to one of the three short names maps to a surface; anything
    // else, including an empty result, gives NULL.
    if (surface == "芝") {
        value.SetText("turf");
    } else if (surface == "ダ") {
        value.SetText("dirt");
    } else if (surface == "障") {
        value.SetText("jump");
    } else {
        value.SetNull();
    }
}

void SetText(std::string_view bytes, SqlValue& value) {
    // ASCII spaces are trimmed on the raw bytes; full-width spaces are trimmed after conversion,
    // on the UTF-8 text.
    std::string_view s = TrimSpaces(bytes);
    if (s.empty()) {
        value.SetNull();
        return;
    }
    std::string text = FromSjis(s);
    std::string_view trimmed = TrimSpacesFullWidth(text);
    if (trimmed.empty()) {
        value.SetNull();
    } else {
        value.SetText(trimmed);
    }
}

void SetSigned(const RowContext& row, const Column& c, std::string_view digits, SqlValue& value) {
    std::string_view s = TrimSpaces(digits);
    if (!AllDigits(s) || AllOf(s, '9')) {
        value.SetNull();
        return;
    }
    // The field's position for the chosen entry locates the byte just before the field. A field at
    // the record's very start, or a position beyond the record, counts as positive.
    const int signPos = c.field->Position(c.entry == 0 ? row.entry : c.entry) - 1;
    const bool negative = signPos >= 1 && static_cast<size_t>(signPos) <= row.record.size() &&
                          row.record[static_cast<size_t>(signPos - 1)] == '-';
    value.SetInteger(negative ? -ToInt(s) : ToInt(s));
}

void SetSignedTenths(std::string_view s, SqlValue& value) {
    if (s.size() != 4 || (s[0] != '+' && s[0] != '-') || !AllDigits(s.substr(1))) {
        value.SetNull();
        return;
    }
    // For example, "-125" gives -12.5 and "+000" gives 0.0, not NULL.
    const double v = static_cast<double>(ToInt(s.substr(1))) / 10.0;
    value.SetReal(s[0] == '-' ? -v : v);
}

} // namespace

std::string_view SqlType(const Column& column) {
    switch (column.conv) {
    case Conv::Number:
        // This matches SetNumber, which writes a real only when the divisor is above 1.
        return column.divisor > 1 ? "REAL" : "INTEGER";
    case Conv::RaceTime:
    case Conv::MiningTime:
    case Conv::SignedTenths:
        return "REAL";
    case Conv::Signed:
    case Conv::Entry:
    case Conv::FileId:
        return "INTEGER";
    case Conv::Raw:
        return "BLOB";
    // The remaining conversions all write text or NULL.
    default:
        return "TEXT";
    }
}

void CutValue(const Column& c, const RowContext& row, SqlValue& value) {
    switch (c.conv) {
    case Conv::RaceId:
        return SetRaceId(row, value);
    case Conv::RaceDate:
        return SetRaceDate(row, value);
    case Conv::Constant:
        return value.SetText(c.constant);
    case Conv::Entry:
        return value.SetInteger(row.entry);
    case Conv::FileId:
        return value.SetInteger(row.fileId);
    case Conv::Raw:
        return value.SetBlob(row.record);
    default:
        break;
    }
    // Every conversion past the first switch needs c.field set.
    const std::string_view bytes = FieldBytes(row.record, *c.field, c.entry == 0 ? row.entry : c.entry);
    switch (c.conv) {
    case Conv::Text:
        return SetText(bytes, value);
    case Conv::Code: {
        std::string_view s = TrimSpaces(bytes);
        return s.empty() ? value.SetNull() : value.SetText(s);
    }
    case Conv::Id: {
        std::string_view s = TrimSpaces(bytes);
        // The trimmed length must equal the field's, so a value padded with spaces is NULL;
        // leading zeros are kept as text.
        if (!AllDigits(s) || s.size() != bytes.size() || ((c.nulls & NullZero) && AllOf(s, '0'))) {
            return value.SetNull();
        }
        return value.SetText(s);
    }
    case Conv::Number:
        return SetNumber(c, bytes, value);
    case Conv::Date:
        return SetDate(bytes, value);
    case Conv::Clock:
        return SetClock(bytes, value);
    case Conv::RaceTime:
        return SetDuration(bytes, 1, value);
    case Conv::MiningTime:
        return SetDuration(bytes, 2, value);
    case Conv::SignedTenths:
        return SetSignedTenths(bytes, value);
    case Conv::Signed:
        return SetSigned(row, c, bytes, value);
    case Conv::Combination:
        return SetCombination(c, bytes, value);
    case Conv::Announced:
        return SetAnnounced(row, bytes, value);
    case Conv::TrackName: {
        std::string name = CvtBaba(bytes);
        return name.empty() ? value.SetNull() : value.SetText(name);
    }
    case Conv::Surface:
        return SetSurface(bytes, value);
    default:
        return value.SetNull();
    }
}

bool IsEmptyEntry(std::string_view record, const FieldLayout& group, int n) {
    std::string_view s = TrimSpaces(FieldBytes(record, group, n));
    // For example, a group entry of "000" or all spaces gives no row.
    return s.empty() || AllOf(s, '0');
}

} // namespace pw::exportdb

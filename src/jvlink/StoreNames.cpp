/*
 * Builds the store's file names from fixed 1-based fields of a record, and does the store's small
 * file reads and deletes. Every name builder goes through Digits and TrackCode, which answer empty
 * for a field that is too short or holds a byte its layout does not allow. RaceName, WithField and
 * Txt pass that empty on, so one bad field refuses the whole name rather than yielding part of
 * one. The public name functions choose their fields by the record's two-byte id. ReadStoreFile
 * checks the path with stat, opens it without blocking, and checks the opened descriptor again
 * before reading it in 64 KiB chunks.
 */
#include "jvlink/StoreNames.h"

#include "jvlink/JvFileHead.h"
#include "records/layout/RecordLayouts.h"
#include "text/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pw {
namespace {

// Bytes pos .. pos+length-1 (1-based) when they are all there and all
// digits; otherwise nothing (empty).
std::string_view Digits(std::string_view record, size_t pos, size_t length) {
    // pos is 1-based, so the field's last byte has index pos-1+length-1. For example, the date
    // (12, 8) needs at least 19 bytes.
    if (record.size() < pos - 1 + length) {
        return {};
    }
    std::string_view field = record.substr(pos - 1, length);
    // A field of the right length with any byte that fails IsDigits gives empty, which every
    // caller treats as a refused name.
    return IsDigits(field) ? field : std::string_view{};
}

// The track code (20, 2): digits for the central and local tracks, a capital
// letter and a digit for the tracks abroad; nothing (empty) for anything else.
std::string_view TrackCode(std::string_view record) {
    // Bytes 20..21 (1-based) are indexes 19..20, so the record needs 21 bytes.
    if (record.size() < 21) {
        return {};
    }
    std::string_view field = record.substr(19, 2);
    // Each of the two bytes may be a digit or a capital letter, so "A8" passes while "a8" or "0/"
    // gives empty.
    bool allowed = std::all_of(field.begin(), field.end(),
                               [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
    return allowed ? field : std::string_view{};
}

bool OneOf(std::string_view id, std::initializer_list<std::string_view> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool IsOdds(std::string_view id) {
    return OneOf(id, {"O1", "O2", "O3", "O4", "O5", "O6"});
}

std::string_view Id(std::string_view record) {
    // A record shorter than two bytes gives a one- or zero-byte id, which matches none of the
    // two-letter ids tested below.
    return record.substr(0, std::min<size_t>(2, record.size()));
}

// prefix + date (12, 8) + track (20, 2) + race (26, 2), then the horse
// number at numberPos when one is given; "" when a field holds characters
// its layout does not allow.
std::string RaceName(std::string_view record, size_t numberPos = 0) {
    // All three fields are checked before anything is built. For an SE record the name is then the
    // prefix + 8 date digits + 2 track bytes + 2 race digits + 2 horse-number digits.
    std::string_view date = Digits(record, 12, 8);
    std::string_view track = TrackCode(record);
    std::string_view race = Digits(record, 26, 2);
    if (date.empty() || track.empty() || race.empty()) {
        return {};
    }
    std::string name = JvFileHead(Id(record));
    name.append(date).append(track).append(race);
    // 0 means no horse number: positions are 1-based, so 0 never names a field.
    if (numberPos != 0) {
        std::string_view number = Digits(record, numberPos, 2);
        if (number.empty()) {
            return {};
        }
        name.append(number);
    }
    return name;
}

std::string WithField(std::string_view prefix, std::string_view field, std::string_view ext) {
    // An empty field means Digits refused it. Returning "" keeps a name such as "KS.txt" from
    // being made without its key.
    if (field.empty()) {
        return {};
    }
    std::string name(prefix);
    name.append(field).append(ext);
    return name;
}

std::string Txt(std::string name) {
    // A refused name stays "" rather than becoming ".txt".
    return name.empty() ? name : name + ".txt";
}

} // namespace

std::string_view RecordText(std::string_view buffer) {
    size_t end = buffer.find("\r\n");
    // Only CR LF ends the record; a lone LF stays inside the text.
    return end == std::string_view::npos ? buffer : buffer.substr(0, end);
}

std::string_view DataKind(std::string_view record) {
    // Byte index 2 exists only when the record has more than two bytes. CreationDate below
    // likewise needs index 3, and substr clamps the 8 bytes to what is there.
    return record.size() > 2 ? record.substr(2, 1) : std::string_view{};
}

std::string_view CreationDate(std::string_view record) {
    return record.size() > 3 ? record.substr(3, 8) : std::string_view{};
}

bool IsWholeRecord(std::string_view record) {
    // The expected length counts the CR LF that the record text lacks, hence the +2: a layout of
    // 100 bytes matches 98 bytes of text.
    return record.size() >= 2 &&
           static_cast<size_t>(ExpectedLength(record.substr(0, 2))) == record.size() + 2;
}

std::string_view LastLine(std::string_view bytes) {
    // Trailing CR and LF bytes are stripped in any mix, so a final line end does not leave an
    // empty last line. For example, "a\r\nb\r\n" is cut to "a\r\nb", rfind finds index 1, and "b"
    // is returned.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) {
        bytes.remove_suffix(1);
    }
    size_t start = bytes.rfind("\r\n");
    return start == std::string_view::npos ? bytes : bytes.substr(start + 2);
}

std::string StoreFileName(std::string_view record) {
    std::string_view id = Id(record);
    // Each id reads its key from its own position; ids not matched here fall through to "".
    if (OneOf(id, {"KS", "CH"})) {
        return WithField(id, Digits(record, 12, 5), ".txt");
    }
    if (id == "BR") {
        return WithField(id, Digits(record, 12, 8), ".txt");
    }
    if (id == "BN") {
        return WithField(id, Digits(record, 12, 6), ".txt");
    }
    if (id == "UM") {
        return WithField(id, Digits(record, 12, 10), ".txt");
    }
    if (id == "CK") {
        return WithField(id, Digits(record, 28, 10), ".txt");
    }
    if (id == "RA" || id == "HR" || IsOdds(id)) {
        return Txt(RaceName(record));
    }
    if (id == "SE") {
        return Txt(RaceName(record, 29));
    }
    if (id == "HN") {
        std::string_view number = Digits(record, 12, 10);
        if (number.empty()) {
            return {};
        }
        // The first four digits become a subfolder. The only slash in any name is this fixed one,
        // so record bytes never add a path separator.
        std::string name(number.substr(0, 4));
        return name.append("/HN").append(number).append(".txt");
    }
    return {};
}

bool HasStoreName(std::string_view id) {
    // This list names the same ids that StoreFileName branches on.
    return OneOf(id, {"KS", "CH", "BR", "BN", "UM", "CK", "RA", "HR", "SE", "HN"}) || IsOdds(id);
}

bool HasRealtimeName(std::string_view id) {
    return OneOf(id, {"TK", "RA", "HR", "HY", "HQ", "H1", "H6", "WH", "TC", "CC", "DM", "TM", "SE", "AV",
                      "JC"}) ||
           IsOdds(id);
}

std::string RealtimeFileName(std::string_view record) {
    std::string_view id = Id(record);
    // SE, AV and JC are left out here because their names also carry a horse number, at 29 and at
    // 36.
    if (OneOf(id, {"TK", "RA", "HR", "HY", "HQ", "H1", "H6", "WH", "TC", "CC", "DM", "TM"}) || IsOdds(id)) {
        return Txt(RaceName(record));
    }
    if (id == "SE") {
        return Txt(RaceName(record, 29));
    }
    if (id == "AV" || id == "JC") {
        return Txt(RaceName(record, 36));
    }
    return {};
}

std::string OddsFileName(std::string_view record) {
    if (!IsOdds(Id(record))) {
        return {};
    }
    std::string name = RaceName(record);
    // Same race name as the real-time file of an odds record, but ending in ".odz" instead of
    // ".txt".
    return name.empty() ? name : name + ".odz";
}

std::string WeatherFileName(std::string_view record) {
    if (Id(record) != "WE") {
        return {};
    }
    // Weather is per track and day, with no race number, so RaceName is not used and the prefix is
    // the fixed "WE".
    std::string_view date = Digits(record, 12, 8);
    std::string_view track = TrackCode(record);
    if (date.empty() || track.empty()) {
        return {};
    }
    std::string name = "WE";
    return name.append(date).append(track).append(".txt");
}

std::string RunnerFileName(std::string_view record) {
    // The runner file is keyed by the horse ID at (31, 10), not by the race.
    return Id(record) == "SE" ? WithField("SE", Digits(record, 31, 10), ".txt") : std::string{};
}

std::string SilksFileName(std::string_view record) {
    return Id(record) == "BN" ? WithField("BN", Digits(record, 12, 6), ".bmp") : std::string{};
}

bool PathExists(const std::string& path) {
    struct stat st {};
    // lstat does not follow a link, so a dangling link, or a folder in the way, counts as
    // existing.
    return ::lstat(path.c_str(), &st) == 0;
}

std::string ReadStoreFile(const std::string& path, bool& found) {
    // Declared to return std::string so that "return fail(...)" fits the function; it always
    // throws.
    auto fail = [&](const char* why) -> std::string {
        throw std::runtime_error(path + ": cannot read: " + why);
    };
    // Only a regular file is opened: a FIFO in its place would keep the
    // download waiting for a writer.
    struct stat st {};
    // Only ENOENT counts as missing; any other stat error throws.
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) {
            found = false;
            return {};
        }
        return fail(std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode)) {
        return fail(std::strerror(EISDIR));
    }
    if (!S_ISREG(st.st_mode)) {
        return fail("not a regular file");
    }
    // O_NONBLOCK keeps open from waiting should a FIFO have replaced the file after stat.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) { // removed since
            found = false;
            return {};
        }
        return fail(std::strerror(errno));
    }
    // fstat checks the file actually opened, since the path may have been replaced between stat
    // and open.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("not a regular file");
    }
    std::string bytes;
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // errno is saved before close, which may change it.
            int err = errno;
            ::close(fd);
            return fail(std::strerror(err));
        }
        if (n == 0) {
            break;
        }
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    found = true;
    return bytes;
}

void RemoveStoreFile(const std::string& path) {
    // ENOENT is ignored, so deleting a file that is already gone succeeds.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        int err = errno;
        throw std::runtime_error(path + ": cannot delete: " + std::strerror(err));
    }
}

} // namespace pw

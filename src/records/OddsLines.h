#pragma once
// The records of an odds file (".txt" latest or ".odz" history) as the odds
// readers take them: one record per CR LF line, whole records only.

#include <cstddef>
#include <string_view>

namespace pw {

// The non-empty CR LF lines of a file's bytes (a last line without CR LF
// counts too), handed to f in file order until f returns false.
template <typename F> void ForEachCrLfLine(std::string_view bytes, F f) {
    while (!bytes.empty()) {
        size_t end = bytes.find("\r\n");
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 2);
        if (!line.empty() && !f(line)) {
            return;
        }
    }
}

// A whole record: a line of the record length (CR LF not counted), the last
// line of a file also without its CR LF.
inline bool IsWholeOddsLine(std::string_view line, int lineLength) {
    return line.size() + 2 == static_cast<size_t>(lineLength);
}

// The records of an odds file, handed to f in file order until f returns
// false. Only whole records count: a line of another length (stray bytes,
// a record cut short at the end of the file) is passed over. A file without
// any whole record is all damage; its non-empty lines stand as records then,
// each read as far as it goes.
template <typename F> void ForEachOddsRecord(std::string_view bytes, int lineLength, F f) {
    bool whole = false;
    ForEachCrLfLine(bytes, [&](std::string_view line) {
        whole = IsWholeOddsLine(line, lineLength);
        return !whole;
    });
    ForEachCrLfLine(bytes, [&](std::string_view line) {
        return whole && !IsWholeOddsLine(line, lineLength) ? true : f(line);
    });
}

} // namespace pw

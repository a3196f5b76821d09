/*
 * Parses profile text into lines with offsets, finds the first section whose header matches, then
 * the first matching key inside it. Reads return the trimmed, unquoted, cut value. Writes rebuild
 * the text by copying the original bytes around the one line that changes or is inserted. The file
 * wrappers read the whole file, apply these text functions and replace the file atomically.
 */
#include "shell/Profile.h"

#include "text/FileIO.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

namespace pw {
namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// Only ASCII A-Z are folded, so the bytes of multibyte characters compare exactly.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// One line of the file: its text without line end, and where it sits.
struct Line {
    size_t begin = 0;      // offset of the line's text
    size_t end = 0;        // offset just past the text (before the line end)
    size_t next = 0;       // offset of the following line
    std::string_view text; // the text, without line end and without a leading byte-order mark
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        Line line;
        line.begin = pos;
        if (nl == std::string_view::npos) {
            // A last line without LF has next equal to end; WriteProfileValue relies on this to
            // know that a line end must be added.
            line.end = text.size();
            line.next = text.size();
        } else {
            // A CR is dropped only when it directly precedes the LF; a lone CR elsewhere stays in
            // the text.
            line.end = (nl > pos && text[nl - 1] == '\r') ? nl - 1 : nl;
            line.next = nl + 1;
        }
        line.text = text.substr(line.begin, line.end - line.begin);
        // Only the first line can carry the mark. Its begin still points before the mark, so
        // copied bytes keep it.
        if (lines.empty() && line.text.substr(0, Bom.size()) == Bom) {
            line.text.remove_prefix(Bom.size());
        }
        lines.push_back(line);
        pos = line.next;
    }
    return lines;
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view line) {
    std::string_view t = TrimSpacesTabs(line);
    if (t.empty() || t.front() != '[') {
        return std::nullopt;
    }
    t.remove_prefix(1);
    // Without ']' the rest of the line is the name; any text after ']' is ignored.
    size_t close = t.find(']');
    return TrimSpacesTabs(t.substr(0, close));
}

bool IsComment(std::string_view line) {
    std::string_view t = TrimSpacesTabs(line);
    return !t.empty() && t.front() == ';';
}

// The key and raw value of a "key=value" line.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line) {
    if (IsComment(line)) {
        return std::nullopt;
    }
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    // The value stays untrimmed here; ReadProfileValue trims it and WriteProfileValue replaces it.
    return std::make_pair(TrimSpacesTabs(line.substr(0, eq)), line.substr(eq + 1));
}

std::string_view LineEnd(std::string_view text) {
    size_t nl = text.find('\n');
    // The first line end alone decides: LF without CR gives "\n", while CR LF or no line end at
    // all gives "\r\n".
    if (nl != std::string_view::npos && (nl == 0 || text[nl - 1] != '\r')) {
        return "\n";
    }
    return "\r\n";
}

std::string OneLine(std::string_view s) {
    std::string r(s);
    for (char& c : r) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return r;
}

// Cuts a value to the read limit without splitting a UTF-8 character.
std::string_view CutValue(std::string_view v) {
    if (v.size() <= ProfileValueMax) {
        return v;
    }
    size_t n = ProfileValueMax;
    // Steps back over continuation bytes (10xxxxxx) so the cut lands on a lead byte. For example,
    // a 3-byte character at bytes 254..256 is dropped whole, leaving 254 bytes.
    while (n > 0 && (static_cast<unsigned char>(v[n]) & 0xC0) == 0x80) {
        --n;
    }
    return v.substr(0, n);
}

// Where the lines of the first matching section are: [first, last) of lines, header at first - 1.
struct SectionSpan {
    size_t first = 0;
    size_t last = 0;
};

std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        auto name = SectionName(lines[i].text);
        if (name && SameName(*name, section)) {
            size_t j = i + 1;
            // The span ends at the next header of any name, so a later section with the same name
            // is never searched.
            while (j < lines.size() && !SectionName(lines[j].text)) {
                ++j;
            }
            return SectionSpan{i + 1, j};
        }
    }
    return std::nullopt;
}

} // namespace

std::string ReadProfileValue(std::string_view text, std::string_view section, std::string_view key) {
    auto lines = SplitLines(text);
    auto span = FindSection(lines, TrimSpacesTabs(section));
    if (!span) {
        return {};
    }
    for (size_t i = span->first; i < span->last; ++i) {
        auto kv = KeyValue(lines[i].text);
        if (kv && SameName(kv->first, TrimSpacesTabs(key))) {
            std::string_view v = TrimSpacesTabs(kv->second);
            // Quotes are removed only when both ends carry the same mark: 'abc' reads as abc,
            // while "abc' stays as it is.
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
                v = v.substr(1, v.size() - 2);
            }
            return std::string(CutValue(v));
        }
    }
    return {};
}

std::string WriteProfileValue(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view value) {
    const std::string sec = OneLine(TrimSpacesTabs(section));
    const std::string k = OneLine(TrimSpacesTabs(key));
    const std::string v = OneLine(value);
    const std::string_view eol = LineEnd(text);
    auto lines = SplitLines(text);
    std::string out;
    out.reserve(text.size() + sec.size() + k.size() + v.size() + 8);

    auto span = FindSection(lines, sec);
    if (!span) {
        out.append(text);
        // Ends the old text with a line end so the new header starts its own line.
        if (!out.empty() && out.back() != '\n') {
            out.append(eol);
        }
        out.append("[").append(sec).append("]").append(eol);
        out.append(k).append("=").append(v).append(eol);
        return out;
    }
    for (size_t i = span->first; i < span->last; ++i) {
        auto kv = KeyValue(lines[i].text);
        if (kv && SameName(kv->first, k)) {
            // The key keeps its spelling and the line its own line end.
            out.append(text.substr(0, lines[i].begin));
            out.append(kv->first).append("=").append(v);
            // The text from lines[i].end carries the old line end and all the following lines.
            out.append(text.substr(lines[i].end));
            return out;
        }
    }
    // A new key goes after the section's last non-blank line.
    size_t after = span->first - 1;
    for (size_t i = span->first; i < span->last; ++i) {
        if (!TrimSpacesTabs(lines[i].text).empty()) {
            after = i;
        }
    }
    const Line& prev = lines[after];
    out.append(text.substr(0, prev.next));
    // True only for a last line without a line end. For example, "[S]\r\nA=1" gets "\r\n" before
    // the new key.
    if (prev.next == prev.end) {
        out.append(eol);
    }
    out.append(k).append("=").append(v).append(eol);
    out.append(text.substr(prev.next));
    return out;
}

std::string ReadIni(const std::string& file, std::string_view section, std::string_view key) {
    auto bytes = ReadFileBytes(file);
    return bytes ? ReadProfileValue(*bytes, section, key) : std::string();
}

int16_t ReadIniInteger(const std::string& file, std::string_view section, std::string_view key) {
    // nearbyint in the default rounding mode rounds halves to even: "2.5" gives 2 and "3.5" gives
    // 4.
    double n = std::nearbyint(Val(ReadIni(file, section, key)));
    // The range test comes before the cast, so out-of-range and non-finite values read as 0
    // instead of being converted.
    if (!std::isfinite(n) || n < INT16_MIN || n > INT16_MAX) {
        return 0;
    }
    return static_cast<int16_t>(n);
}

void WriteIni(const std::string& file, std::string_view section, std::string_view key,
              std::string_view value) {
    std::string text;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        auto bytes = ReadFileBytes(file);
        // A file that exists but cannot be read throws instead of being rebuilt from empty text,
        // which would drop all its other keys.
        if (!bytes) {
            throw std::runtime_error(file + ": cannot read the settings file");
        }
        text = std::move(*bytes);
    }
    WriteFileAtomically(file, WriteProfileValue(text, section, key, value));
}

} // namespace pw

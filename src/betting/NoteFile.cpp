/*
 * Gets the note window's text ready to save and decides which files may be written.
 * FirstUnwritable finds the first character CP932 refuses and UnwritableMessage words the refusal.
 * NoteFileBytes gives the text CR LF line ends and converts it. MayOverwrite and MaySaveReport
 * decide what the two save buttons may write.
 */
#include "betting/NoteFile.h"

#include "text/Sjis.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace pw {
namespace {

// The length of the UTF-8 sequence that begins with the byte; 1 for a byte
// that begins none.
size_t SequenceLength(unsigned char lead) {
    // For example, 0xE3 gives 3; continuation bytes 0x80 to 0xBF give 1, so a stray one is stepped
    // over alone.
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

char32_t CodePoint(std::string_view s) {
    const auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
    case 2:
        // Each lead byte's length bits are masked off; C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
        return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3:
        return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    case 4:
        return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    default:
        return s.empty() ? 0 : b(0);
    }
}

} // namespace

std::optional<UnwritableChar> FirstUnwritable(std::string_view utf8) {
    bool exact = true;
    // The whole text is converted once first, so the common case of a writable text costs one
    // conversion.
    ToSjis(utf8, &exact);
    if (exact) {
        return std::nullopt;
    }
    // Only a text that does not convert whole is searched, character by
    // character.
    int line = 1;
    for (size_t at = 0; at < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[at]);
        if (lead == '\n') {
            ++line;
        }
        // At the end of the text, a cut-off sequence is kept within bounds.
        const size_t n = std::min(SequenceLength(lead), utf8.size() - at);
        const std::string_view c = utf8.substr(at, n);
        // ASCII bytes are not checked; only multibyte characters are converted one at a time.
        if (lead >= 0x80) {
            ToSjis(c, &exact);
            if (!exact) {
                return UnwritableChar{std::string(c), CodePoint(c), line};
            }
        }
        at += n;
    }
    return std::nullopt;
}

std::string UnwritableMessage(const UnwritableChar& c) {
    char code[16];
    // At least four hex digits are written, such as U+00E9; 16 bytes hold up to U+10FFFF.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c.code));
    return std::to_string(c.line) + "行目の「" + c.character + "」(" + code +
           ") はファイルに書けない文字のため、保存しませんでした。";
}

std::string NoteFileBytes(std::string_view utf8) {
    std::string crlf;
    crlf.reserve(utf8.size() + utf8.size() / 16);
    for (size_t i = 0; i < utf8.size(); ++i) {
        // An LF that already follows a CR is left alone, so mixed text never gets CR CR LF.
        if (utf8[i] == '\n' && (i == 0 || utf8[i - 1] != '\r')) {
            crlf += '\r';
        }
        crlf += utf8[i];
    }
    return ToSjis(crlf);
}

namespace {

bool IsVoteLog(const std::string& path) {
    return path.ends_with(".log");
}

} // namespace

bool MayOverwrite(const std::string& path) {
    // error_code keeps the check from throwing; a missing path or a path that is not a regular
    // file gives false.
    std::error_code ec;
    return !path.empty() && path.front() == '/' && std::filesystem::is_regular_file(path, ec) &&
           !IsVoteLog(path);
}

bool MaySaveReport(std::string_view utf8, const std::string& path) {
    return utf8.find("累計購入額") != std::string_view::npos && !path.empty() && !IsVoteLog(path);
}

} // namespace pw

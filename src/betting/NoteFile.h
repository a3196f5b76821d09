#pragma once
// The note-bet window's text as a file: bet notes and reports are written in
// CP932 with CR LF line ends, and a text holding a character CP932 cannot
// hold is not written at all, so that no character is lost without a word;
// and which files the window's save buttons may write.

#include <optional>
#include <string>
#include <string_view>

namespace pw {

// A character a file in CP932 cannot hold, and where it stands.
struct UnwritableChar {
    std::string character; // UTF-8
    char32_t code = 0;
    int line = 1; // 1-based
};

// The first character of a UTF-8 text that CP932 cannot hold; nothing when
// the whole text can be written.
std::optional<UnwritableChar> FirstUnwritable(std::string_view utf8);

// The message of a save refused for the character.
std::string UnwritableMessage(const UnwritableChar& c);

// The text (LF or CR LF line ends) as file bytes: CP932 with CR LF.
std::string NoteFileBytes(std::string_view utf8);

// Whether "上書保存" may write the file the window shows: an existing
// regular file named by an absolute path, and never a vote log (".log"),
// which the program only reads.
bool MayOverwrite(const std::string& path);

// Whether "履歴保存" may write the text to the report file the window
// shows: only a report (a text holding "累計購入額"), only to a named file,
// and never to a vote log.
bool MaySaveReport(std::string_view utf8, const std::string& path);

} // namespace pw

#pragma once
// The note-bet window's text as a file: bet notes and reports are written in
// CP932 with CR LF line ends, and a text holding a character CP932 cannot
// hold is not written at all, so that no character is lost without a word.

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

} // namespace pw

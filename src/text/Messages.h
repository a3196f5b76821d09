#pragma once
// Messages and questions raised by code that has no window. The desktop
// program shows message boxes; the command line writes to stderr and takes
// the safe answer.

#include <string_view>

namespace pw {

enum class MessageIcon { None, Information, Warning, Error, Question };

class Messages {
public:
    virtual ~Messages() = default;
    virtual void Show(std::string_view text, MessageIcon icon = MessageIcon::None) = 0;
    // A yes/no question; true for yes.
    virtual bool Ask(std::string_view text) = 0;
};

} // namespace pw

#pragma once
// Opening a written file with the desktop's default program (a viewer for
// texts and HTML pages). The desktop program opens it without taking the
// focus; the command line does not open files.

#include <string>

namespace pw {

class Shell {
public:
    virtual ~Shell() = default;
    // Opens the file (full path) with its default program.
    virtual void Open(const std::string& path) = 0;
};

} // namespace pw

#include "shell/GlobalState.h"

#include <cstdlib>

namespace pw {

std::string DefaultHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) {
        return std::string(xdg) + "/pursewright";
    }
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pursewright";
}

} // namespace pw

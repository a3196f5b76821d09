#include "app/cli/Cli.h"

#include <ostream>

namespace pw::cli {

int Settings(Context& ctx) {
    ctx.err << "settings: not built yet\n";
    return 1;
}

} // namespace pw::cli

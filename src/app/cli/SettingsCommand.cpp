#include "app/cli/Cli.h"

#include "shell/GlobalState.h"

#include <ostream>

namespace pw::cli {

// settings: starts the session of the home folder (creating the folder and the
// settings file when missing) and prints the settings, one name=value a line.
int Settings(Context& ctx) {
    if (!ctx.args.empty()) {
        ctx.err << "usage: pursewright-cli [--home DIR] settings\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    AppSettings& s = state.AppSettings;
    LoadOddsViewerSettings(state.IniPath, s);

    std::ostream& out = ctx.out;
    out << "IniPath=" << state.IniPath << "\n";
    out << "DenDir=" << state.DenDir << "\n";
    out << "TxtDir=" << state.TxtDir << "\n";
    out << "HtmDir=" << state.HtmDir << "\n";
    out << "BetDir=" << state.BetDir << "\n";
    out << "LogDir=" << state.LogDir << "\n";
    out << "FormTab=" << s.FormTab << "\n";
    out << "chkNews=" << s.chkNews << "\n";
    out << "chkNews38=" << s.chkNews38 << "\n";
    out << "Money=" << s.Money << "\n";
    out << "OdzSave=" << s.OdzSave << "\n";
    for (size_t i = 0; i < OddsModeKeys.size(); ++i) {
        out << OddsModeKeys[i] << "=" << s.OddsMode[i] << "\n";
    }
    out << "OdzTime=" << s.OdzTime << "\n";
    out << "OdzHour=" << s.OdzHour << "\n";
    out << "OdzMinute=" << s.OdzMinute << "\n";
    out << "OdzStart=" << s.OdzStart << "\n";
    return out ? 0 : 1;
}

} // namespace pw::cli

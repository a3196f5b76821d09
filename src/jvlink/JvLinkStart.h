#pragma once
// The start-up of the data service's control on the main window: JVInit with
// the software identifier, the control's settings dialog when its save
// folder is missing or JVInit failed with an error, JVInit again, a message
// when that fails, and JVClose.

#include "jvlink/JvLink.h"
#include "text/Messages.h"

#include <functional>

namespace pw {

// Runs the start-up on the control. settingsDialog opens the control's own
// settings dialog (true when the settings were saved). A failing second
// JVInit shows "JvInitエラー:" followed by its code (an error raised counts
// as -1). Returns the second JVInit's result.
int StartJvLink(JvLink& jvLink, const std::function<bool()>& settingsDialog, Messages& messages);

} // namespace pw

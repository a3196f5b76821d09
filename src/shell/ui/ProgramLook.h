#pragma once
// What every window of the program shares beyond its own controls: Qt's own
// texts (standard buttons, file and print dialogs) in Japanese, as every
// caption of the program is, whatever the user's locale; and the program's
// icon on every window.

#include <QIcon>

namespace pw {

// Installs Qt's Japanese translations ("qtbase_ja" of the Qt translations
// folder) into the running application. Returns false, changing nothing,
// when the translations are not installed.
bool InstallQtJapanese();

// The program's icon, drawn for it (48, 128 and 256 pixels).
QIcon ProgramIcon();

// Both of the above for the running application: Japanese standard texts
// and the icon as every window's icon.
void InstallProgramLook();

} // namespace pw

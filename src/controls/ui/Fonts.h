#pragma once
// The fonts the program's grids and printouts name ("ＭＳ ゴシック",
// "ＭＳ Ｐゴシック", "ＭＳ 明朝", ...) are Windows fonts; on this platform
// they are drawn with the IPA fonts of the same metrics.

#include <QFont>
#include <QString>

namespace pw {

// The family the program's grids use.
inline const QString GridFontFamily = QStringLiteral("ＭＳ ゴシック");
// The family of printed title lines.
inline const QString PrintFontFamily = QStringLiteral("ＭＳ Ｐゴシック");

// Registers the IPA fonts as substitutes of the Windows Japanese font names
// (QFont::insertSubstitutions). Called once at start-up, before any window
// is built; calling it again does no harm.
void InstallFontSubstitutes();

// A font of the family, size in points and weight, the substitutes installed.
QFont ProgramFont(const QString& family, double points, bool bold = false);

} // namespace pw

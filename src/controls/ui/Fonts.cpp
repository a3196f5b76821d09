#include "controls/ui/Fonts.h"

#include <QStringList>

namespace pw {

void InstallFontSubstitutes() {
    // Fixed-pitch Windows names to the fixed-pitch IPA fonts, proportional
    // ("Ｐ") ones to the proportional IPA fonts; Mincho falls back to Gothic
    // where the Mincho fonts are not installed.
    const QStringList gothic = {QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック")};
    const QStringList pGothic = {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                 QStringLiteral("IPAGothic")};
    const QStringList mincho = {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                                QStringLiteral("IPAGothic")};
    const QStringList pMincho = {QStringLiteral("IPAPMincho"), QStringLiteral("IPA P明朝"),
                                 QStringLiteral("IPAPGothic")};
    const struct {
        const char* name;
        const QStringList& substitutes;
    } table[] = {
        {"ＭＳ ゴシック", gothic}, {"MS Gothic", gothic},   {"ＭＳ Ｐゴシック", pGothic},
        {"MS PGothic", pGothic},   {"ＭＳ 明朝", mincho},   {"MS Mincho", mincho},
        {"ＭＳ Ｐ明朝", pMincho},  {"MS PMincho", pMincho}, {"ＭＳ ＵＩ Ｇｏｔｈｉｃ", pGothic},
        {"MS UI Gothic", pGothic}, {"メイリオ", pGothic},
    };
    for (const auto& entry : table) {
        const QString name = QString::fromUtf8(entry.name);
        QFont::removeSubstitutions(name);
        QFont::insertSubstitutions(name, entry.substitutes);
    }
}

QFont ProgramFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points > 0 ? points : 9);
    font.setBold(bold);
    return font;
}

} // namespace pw

#include "controls/ui/Fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace pw::ui {

void SubstituteFonts() {
    struct Pair {
        const char* name;
        const char* substitute;
    };
    static const Pair pairs[] = {
        {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS Gothic", "IPAGothic"},
        {"MS PGothic", "IPAPGothic"},   {"ＭＳ 明朝", "IPAMincho"},        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"MS UI Gothic", "IPAPGothic"},
    };
    for (const Pair& p : pairs) {
        QStringList list{QString::fromUtf8(p.substitute), QStringLiteral("IPAGothic"),
                         QStringLiteral("Noto Sans CJK JP")};
        QFont::insertSubstitutions(QString::fromUtf8(p.name), list);
    }
}

} // namespace pw::ui

/*
 * Converts UTF-8 byte strings to QString and back, passing lengths explicitly.
 */
#include "controls/ui/QtText.h"

namespace pw::ui {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

} // namespace pw::ui

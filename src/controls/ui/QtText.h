#pragma once
// The one crossing between the plain code's UTF-8 texts and Qt's QString,
// for every window.

#include <QString>

#include <string>
#include <string_view>

namespace pw::ui {

// A UTF-8 text as a QString.
QString FromUtf8(std::string_view text);

// A QString as UTF-8 text.
std::string ToUtf8(const QString& text);

} // namespace pw::ui

#pragma once
// The fonts the program's windows and printouts name ("ＭＳ ゴシック",
// "ＭＳ Ｐゴシック", "ＭＳ 明朝", ...) mapped to the IPA fonts that share
// their metrics. Called once at start-up, before any window is built.

namespace pw::ui {

void SubstituteFonts();

} // namespace pw::ui

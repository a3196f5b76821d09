#pragma once
// The texts a window shows when a command ends or the desktop refuses a
// file: the status line after writing files, and the message for a file,
// folder or address that could not be opened.

#include <string>
#include <string_view>

namespace pw {

// "予想テキスト出力: 書き込み完了 /home/…/Text/20241102.txt": the command
// and the file or folder it wrote.
std::string WrittenLine(std::string_view command, std::string_view path);

// "レース別 HTML 予想: 12 レース 書き込み完了 /home/…/HTML/": the command,
// how many races it wrote pages for, and their folder.
std::string PagesWrittenLine(std::string_view command, int races, std::string_view folder);

// "開けませんでした: /home/…/Pursewright.chm": a file, folder or address the
// desktop has no program for or could not reach.
std::string OpenFailedText(std::string_view target);

// "ファイルがありません: /home/…/Pursewright.chm": a program file that is
// missing, so there is nothing to open.
std::string MissingFileText(std::string_view path);

} // namespace pw

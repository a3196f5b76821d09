/*
 * Builds the status-line and message texts by joining a fixed Japanese phrase with the command,
 * count, path or target given.
 */
#include "shell/StatusLines.h"

namespace pw {

std::string WrittenLine(std::string_view command, std::string_view path) {
    return std::string(command) + ": 書き込み完了 " + std::string(path);
}

// The race count is written with std::to_string: plain digits, no grouping or padding.
std::string PagesWrittenLine(std::string_view command, int races, std::string_view folder) {
    return std::string(command) + ": " + std::to_string(races) + " レース 書き込み完了 " +
           std::string(folder);
}

std::string OpenFailedText(std::string_view target) {
    return "開けませんでした: " + std::string(target);
}

std::string MissingFileText(std::string_view path) {
    return "ファイルがありません: " + std::string(path);
}

} // namespace pw

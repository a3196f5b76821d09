/*
 * Reads the export file from the settings and, after a download, runs the SQLite export into it,
 * reporting through the progress panels and message boxes.
 */
#include "export/ExportSetting.h"

#include "export/SqliteExport.h"
#include "shell/Folders.h"
#include "shell/Profile.h"

#include <exception>
#include <filesystem>
#include <vector>

namespace pw {
namespace {

// The damaged records named in the warning; the rest are counted.
constexpr size_t kProblemsShown = 10;

} // namespace

std::string ExportSqlitePath(const GlobalState& state) {
    std::string file = ReadIni(state.IniPath, SectionOption, ExportSqliteKey);
    // A path starting with '/' is used as is; "races.db" becomes HomePath(state.Home, "races.db").
    if (file.empty() || file.front() == '/') {
        return file;
    }
    return HomePath(state.Home, file);
}

bool ExportAfterDownload(const GlobalState& state, Progress& progress, Messages& messages) {
    const std::string file = ExportSqlitePath(state);
    std::error_code ec;
    // The error_code overload does not throw, so an unreadable DenDir counts as nothing
    // downloaded.
    if (file.empty() || !std::filesystem::is_directory(state.DenDir, ec)) {
        return true; // nothing asked for, or nothing downloaded yet
    }
    progress.SetText(4, "SQLite出力中．．．");
    progress.SetText(5, file);
    progress.Pump();
    std::vector<std::string> problems;
    try {
        SqliteExportResult result =
            ExportSqlite(state.DenDir, file, {}, progress,
                         [&](const std::string& problem) { problems.push_back(problem); });
        progress.SetText(4, result.written ? "SQLite出力終了 (" + std::to_string(result.rowsChanged) + "行)"
                                           : std::string("SQLite出力: 変更なし"));
    } catch (const std::exception& e) {
        progress.SetText(4, "SQLite出力エラー");
        messages.Show(std::string("SQLite出力エラー: ") + e.what(), MessageIcon::Error);
        return false;
    }
    if (!problems.empty()) {
        std::string text = "SQLite出力: 読めないファイル・壊れたレコードを飛ばしました (" +
                           std::to_string(problems.size()) + "件)";
        // With 13 problems the warning gives the count 13, the first 10 lines, then "...".
        for (size_t i = 0; i < problems.size() && i < kProblemsShown; ++i) {
            text += "\n" + problems[i];
        }
        if (problems.size() > kProblemsShown) {
            text += "\n...";
        }
        messages.Show(text, MessageIcon::Warning);
    }
    return true;
}

} // namespace pw

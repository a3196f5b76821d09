/*
 * Builds the jockey and trainer lists and the per-person runner panels from a year of per-horse
 * result files. Scan reads every file into a 1-based text table, taking the jockey from a change
 * notice for runs that have no results yet. It then sorts the table three times: by jockey code to
 * fill the jockey list, by trainer code to fill the trainer list, and last by date, track and
 * race. The panels read the table in that last order, filtering by code, and run a scan themselves
 * when the table is empty.
 */
#include "oddsviewer/StaffPanels.h"

#include "oddsviewer/ViewerGrids.h"
#include "records/Sei.h"
#include "records/StorePaths.h"
#include "records/vJokey.h"
#include "text/Digits.h"
#include "text/TwoDigits.h"
#include "text/Val.h"

#include <optional>
#include <utility>
#include <vector>

namespace pw {
namespace {

constexpr double kSmallFont = 9;
// Window events are handled, and the count shown, after every so many files.
constexpr size_t kFilesPerPump = 64;
constexpr auto L = Alignment::LeftCentre;
constexpr auto C = Alignment::CentreCentre;

using StaffRow = std::array<std::string, StaffField::Count + 1>; // 1-based

// Five columns: list number, name, runners, apprentice mark and code, in the order FillList writes
// them.
void SetupJockeyList(Grid& grid) {
    static constexpr ColumnSpec cols[] = {
        {"No", 600, C}, {"騎手", 1200, L}, {"出走", 500, C}, {"見習", 500, C}, {"コード", 800, C}};
    SetupGrid(grid, cols);
}

void SetupTrainerList(Grid& grid) {
    static constexpr ColumnSpec cols[] = {
        {"No", 600, C}, {"調教師", 1200, L}, {"出走", 500, C}, {"所属", 500, C}, {"コード", 800, C}};
    SetupGrid(grid, cols);
}

// The panel of one person; column 6 names the other person of each runner.
void SetupPanel(Grid& grid, std::string_view other) {
    // Column 0 holds the place and date, and columns 1 to 19 follow the fields table in FillPanel,
    // so both must change together.
    const ColumnSpec cols[] = {{"馬場", 1200, C}, {"Ｒ", 400, C},   {"枠", 400, C},   {"馬", 400, C},
                               {"馬名", 1800, L}, {"斤量", 600, C}, {other, 1000, C}, {"見習", 500, C},
                               {"性年", 600, C},  {"毛色", 600, C}, {"所属", 500, C}, {"B", 300, C},
                               {"脚質", 500, C},  {"DM", 400, C},   {"人気", 500, C}, {"確定", 500, C},
                               {"入線", 500, C},  {"Time", 800, C}, {"着差", 700, C}, {"１(２)馬", 1800, L}};
    SetupGrid(grid, cols);
}

// The result files of the year of date, by name: "SE" + yyyy + "*.txt"
// ("SE*.txt" for a date of three characters or fewer) without the names
// holding "00.txt".
std::vector<std::string> ResultFiles(const std::string& denDir, std::string_view date) {
    const std::string prefix = "SE" + std::string(date.size() <= 3 ? std::string_view() : date.substr(0, 4));
    return FolderFileNames(denDir, [&prefix](std::string_view name) {
        // The length check only makes sure there is room for ".txt" after the prefix.
        return name.size() >= prefix.size() + 4 && name.starts_with(prefix) && name.ends_with(".txt") &&
               name.find("00.txt") == std::string_view::npos;
    });
}

// The row of a runner's result file; nothing when no record was read.
std::optional<StaffRow> ReadRow(const std::string& denDir, const std::string& name) {
    // A fresh reader is built for each file, so nothing of the previous file's record carries
    // over.
    vSei sei(denDir);
    try {
        sei.Jv_Open_Loop(denDir + name);
    } catch (const std::exception&) {
        return std::nullopt; // a file that cannot be read is skipped
    }
    // A file that opens but holds no record gives no row either.
    if (!sei.File()) {
        return std::nullopt;
    }
    namespace F = StaffField;
    StaffRow row;
    row[F::Place] = sei.Baba() + " " + sei.MonthDay();
    row[F::Race] = NumberText(Val(sei.Race()));
    row[F::Trainer] = sei.Chok();
    row[F::Bracket] = sei.Wak();
    row[F::Horse] = sei.Uma();
    row[F::Name] = sei.Bamei();
    row[F::Weight] = sei.Futan();
    row[F::Jockey] = sei.Kisi();
    row[F::Apprentice] = sei.Minarai();
    row[F::SexAge] = sei.Sex() + sei.Age();
    row[F::Coat] = sei.Keiro();
    row[F::Affiliation] = sei.Tozai();
    row[F::Blinker] = sei.Blinker();
    // Date, track code and race number make a key that sorts the rows into meeting order for the
    // panels.
    row[F::SortKey] = sei.xDate() + " " + sei.BabaNo() + sei.Race();
    row[F::TrainerCode] = sei.ChokCode();
    row[F::JockeyCode] = sei.KisiCode();
    // The fields from running style to winner are filled only when results are present; otherwise
    // they stay empty strings.
    if (sei.DataFile()) {
        row[F::Style] = sei.Kyakusitu();
        row[F::Mining] = sei.DataMiningRank();
        row[F::Popularity] = sei.Ninki();
        row[F::Finish] = sei.ChakuKakutei();
        row[F::Arrival] = sei.ChakuNyusen();
        row[F::Time] = sei.Time();
        row[F::Margin] = sei.TimeDiff();
        row[F::Winner] = sei.ChakuWinName(1);
        return row;
    }
    // Before the results, the jockey of a change notice rides. Only a race
    // key and a horse number may name the notice's file.
    const std::string key = sei.DateBabaRace();
    const int horse = static_cast<int>(Val(sei.Uma()));
    // A twelve-digit key and a horse number from 1 to 99 keep the notice name to "JC" + key + two
    // digits + ".txt".
    if (IsDigits(key, 12) && horse >= 1 && horse <= 99) {
        vJokey jokey;
        try {
            jokey.Jv_Open(denDir + "JC" + key + TwoDigits(horse) + ".txt");
        } catch (const std::exception&) {
            // An unreadable notice leaves the row as it was read from the result file.
            return row;
        }
        if (jokey.File()) {
            row[F::Weight] = jokey.Futan();
            row[F::Jockey] = jokey.Kisi();
            row[F::Apprentice] = jokey.Minarai();
            row[F::JockeyCode] = jokey.KisiCode();
        }
    }
    return row;
}

void AddRow(Grid& grid) {
    // Appends one empty data row at the bottom; callers then write to row Rows() - 1.
    grid.SetRows(grid.Rows() + 1);
}

} // namespace

StaffPanels::StaffPanels(std::string denDir) : denDir_(std::move(denDir)) {
    SetupJockeyList(JockeyGrid[0]);
    SetupTrainerList(TrainerGrid[0]);
    SetupPanel(JockeyGrid[1], "調教師");
    SetupPanel(TrainerGrid[1], "騎手");
}

void StaffPanels::SetProgress(Progress* progress) {
    progress_ = progress;
}

bool StaffPanels::Scan(std::string_view date) {
    NullProgress none;
    // Without a set progress, a local NullProgress receives the calls, so the loop needs no null
    // checks.
    Progress& progress = progress_ ? *progress_ : none;
    // Rows are cleared before the file search, so a year without files leaves RowCount() at 0.
    rows_ = TextTable();
    const std::vector<std::string> names = ResultFiles(denDir_, date);
    if (names.empty()) {
        return false;
    }
    std::vector<StaffRow> found;
    found.reserve(names.size());
    const std::string total = "/" + std::to_string(names.size()) + ")";
    for (size_t i = 0; i < names.size(); ++i) {
        // With 130 files the count is shown at 0, 64 and 128, and then once more at 130 after the
        // loop.
        if (i % kFilesPerPump == 0) {
            progress.SetText(4, "騎手・調教師 読込み中．．．(" + std::to_string(i) + total);
            progress.Pump();
        }
        if (auto row = ReadRow(denDir_, names[i])) {
            found.push_back(std::move(*row));
        }
    }
    progress.SetText(4, "騎手・調教師 読込み中．．．(" + std::to_string(names.size()) + total);
    progress.Pump();
    // Files that could not be read are missing from found, so count can be smaller than the number
    // of names.
    const int count = static_cast<int>(found.size());
    rows_ = TextTable(count, StaffField::Count);
    for (int r = 1; r <= count; ++r) {
        for (int f = 1; f <= StaffField::Count; ++f) {
            // The rows in found are indexed from 1 like the table, so slot 0 of each array is
            // never copied.
            rows_(r, f) = std::move(found[static_cast<size_t>(r - 1)][static_cast<size_t>(f)]);
        }
    }
    // Releases the per-file rows; the table now owns the strings.
    found = {};
    namespace F = StaffField;
    // Sorting by code brings each jockey's rows together, which FillList needs because it merges
    // only adjacent rows.
    Sort::Sort_Min_Preserve_Text(rows_, count, F::JockeyCode, F::Count);
    FillList(JockeyGrid[0], F::Jockey, F::Apprentice, F::JockeyCode);
    progress.Pump();
    Sort::Sort_Min_Preserve_Text(rows_, count, F::TrainerCode, F::Count);
    FillList(TrainerGrid[0], F::Trainer, F::Affiliation, F::TrainerCode);
    progress.Pump();
    // This final order, by date, track and race, is the order in which FillPanel lists the
    // runners.
    Sort::Sort_Min_Preserve_Text(rows_, count, F::SortKey, F::Count);
    return true;
}

// One entry per run of rows with one name: number, name, runners, the
// third field and the code of the entry's first row.
void StaffPanels::FillList(Grid& list, int nameField, int thirdField, int codeField) {
    // Starts from the header, so a repeated scan does not append to the old list.
    EmptyToHeader(list);
    int runners = 0;
    for (int r = 1; r <= RowCount(); ++r) {
        const std::string& name = rows_(r, nameField);
        const int last = list.Rows() - 1;
        // Rows merge on the name in column 1, not on the code: names A, A, B give entry 1 "A" with
        // 2 runners and entry 2 "B" with 1.
        if (last >= 1 && name == list.Text(last, 1)) {
            list.SetText(last, 2, std::to_string(++runners));
            continue;
        }
        AddRow(list);
        const int row = list.Rows() - 1;
        runners = 1;
        list.SetText(row, 0, std::to_string(row));
        list.SetText(row, 1, name);
        list.SetFontSize(row, 1, kSmallFont);
        list.SetText(row, 2, "1");
        list.SetText(row, 3, rows_(r, thirdField));
        list.SetFontSize(row, 3, kSmallFont);
        list.SetText(row, 4, rows_(r, codeField));
    }
    list.SetCurrentCell(0, 0);
}

void StaffPanels::JockeyPanel(std::string_view code, std::string_view raceDate) {
    FillPanel(JockeyGrid[1], code, StaffField::JockeyCode, StaffField::Trainer, StaffField::Jockey, raceDate);
}

void StaffPanels::TrainerPanel(std::string_view code, std::string_view raceDate) {
    FillPanel(TrainerGrid[1], code, StaffField::TrainerCode, StaffField::Jockey, StaffField::Trainer,
              raceDate);
}

void StaffPanels::FillPanel(Grid& panel, std::string_view code, int codeField, int otherField, int nameField,
                            std::string_view raceDate) {
    if (RowCount() == 0) {
        // The table is empty only before the first scan or after a scan that found no rows; in the
        // second case this scans again.
        Scan(raceDate);
    }
    EmptyToHeader(panel);
    namespace F = StaffField;
    // Grid columns 1..19 and the fields they show.
    const int fields[] = {F::Race,    F::Bracket,    F::Horse,  F::Name,       F::Weight,
                          otherField, F::Apprentice, F::SexAge, F::Coat,       F::Affiliation,
                          F::Blinker, F::Style,      F::Mining, F::Popularity, F::Finish,
                          F::Arrival, F::Time,       F::Margin, F::Winner};
    std::string name;
    bool first = true;
    for (int r = 1; r <= RowCount(); ++r) {
        if (rows_(r, codeField) != code) {
            continue;
        }
        if (first) {
            // The header name comes from the first matching row; with no match it is set empty.
            name = rows_(r, nameField);
            first = false;
        }
        AddRow(panel);
        const int row = panel.Rows() - 1;
        panel.SetText(row, 0, rows_(r, F::Place));
        for (int col = 1; col <= 19; ++col) {
            panel.SetText(row, col, rows_(r, fields[col - 1]));
        }
        // Small font goes on the name, other person, apprentice, coat, affiliation, style and
        // winner columns.
        for (int col : {4, 6, 7, 9, 10, 12, 19}) {
            panel.SetFontSize(row, col, kSmallFont);
        }
        // A finish of 1, 2 or 3 colours both the horse name cell and the finish cell.
        if (auto back = FinishColour(rows_(r, F::Finish))) {
            panel.SetBackColour(row, 4, *back);
            panel.SetBackColour(row, 15, *back);
        }
    }
    panel.SetText(0, 4, name);
    panel.SetCurrentCell(0, 0);
}

} // namespace pw

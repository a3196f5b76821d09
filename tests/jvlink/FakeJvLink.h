#pragma once
// A scripted JV-Link for the download tests, and a Progress and Messages that
// remember what they were given.

#include "jvlink/JvLink.h"
#include "records/layout/RecordBuilder.h"
#include "text/Messages.h"
#include "text/Progress.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace pw::test {

// One answer of JVRead: a record (code > 0), or a bare code (0, -1, -3, -403 ...).
struct ReadStep {
    int code = 0;
    std::string record; // the record line with its CR LF
    std::string file;   // the downloaded file JVRead names
};

inline ReadStep Rec(std::string line, std::string file = "FILE1") {
    int size = static_cast<int>(line.size());
    return {size, std::move(line), std::move(file)};
}
inline ReadStep Code(int code, std::string file = "FILE1") {
    return {code, {}, std::move(file)};
}
inline ReadStep NextFile() {
    return Code(-1);
}

class FakeJvLink : public JvLink {
public:
    // Answers of JVOpen.
    int openResult = 0;
    int readcount = 0;
    int downloadcount = 0;
    // Answers of JVRTOpen, one per call; 0 when they run out.
    std::deque<int> rtOpenResults;
    // Answers of JVStatus in order; the last one repeats.
    std::vector<int> statuses;
    // One read script per successful open, used in order; JVRead answers 0
    // once a script is used up.
    std::deque<std::vector<ReadStep>> scripts;

    // What the program did.
    std::vector<std::string> calls; // "JVOpen RACE 20240101000000 2", "JVRTOpen 0B30 key", "JVClose", ...
    std::vector<std::string> deleted;
    std::vector<std::pair<std::string, std::string>> silks; // pattern, path
    int reads = 0;

    int JVInit(std::string_view) override { return 0; }
    int JVSetUIProperties() override { return 0; }
    std::string SavePath() const override { return "/nonexistent"; }
    std::string Version() const override { return "4901"; }

    int JVOpen(std::string_view dataspec, std::string_view fromtime, int option, int& rc, int& dc,
               std::string& lastFileTimestamp) override {
        calls.push_back("JVOpen " + std::string(dataspec) + " " + std::string(fromtime) + " " +
                        std::to_string(option));
        if (open_) {
            return -202;
        }
        open_ = true;
        rc = readcount;
        dc = downloadcount;
        lastFileTimestamp = "20240526000000";
        if (openResult == 0) {
            StartScript();
        }
        return openResult;
    }

    int JVRTOpen(std::string_view dataspec, std::string_view key) override {
        calls.push_back("JVRTOpen " + std::string(dataspec) + " " + std::string(key));
        if (open_) {
            return -202;
        }
        open_ = true;
        int r = 0;
        if (!rtOpenResults.empty()) {
            r = rtOpenResults.front();
            rtOpenResults.pop_front();
        }
        if (r == 0) {
            StartScript();
        }
        return r;
    }

    int JVStatus() override {
        if (statuses.empty()) {
            return downloadcount;
        }
        int s = statuses[std::min(statusIndex_, statuses.size() - 1)];
        ++statusIndex_;
        return s;
    }

    int JVRead(std::string& buffer, int& size, std::string& fileName) override {
        ++reads;
        if (!open_) {
            return -203;
        }
        if (step_ >= script_.size()) {
            return 0;
        }
        const ReadStep& s = script_[step_++];
        fileName = s.file;
        if (s.code > 0) {
            // The record at the start of the buffer, followed by what the
            // buffer held before.
            buffer = s.record + "  leftover of an earlier record";
            size = s.code;
        }
        return s.code;
    }

    int JVSkip() override {
        calls.push_back("JVSkip");
        while (step_ < script_.size() && script_[step_].code != -1 && script_[step_].code != 0) {
            ++step_;
        }
        return 0;
    }

    int JVFiledelete(std::string_view fileName) override {
        deleted.emplace_back(fileName);
        return 0;
    }

    int JVFukuFile(std::string_view pattern, std::string_view filePath) override {
        silks.emplace_back(std::string(pattern), std::string(filePath));
        std::ofstream(std::string(filePath), std::ios::binary) << "BM";
        return 0;
    }

    int JVClose() override {
        calls.push_back("JVClose");
        open_ = false;
        return 0;
    }

    bool IsOpen() const { return open_; }

private:
    void StartScript() {
        script_.clear();
        step_ = 0;
        if (!scripts.empty()) {
            script_ = std::move(scripts.front());
            scripts.pop_front();
        }
    }

    bool open_ = false;
    std::vector<ReadStep> script_;
    size_t step_ = 0;
    size_t statusIndex_ = 0;
};

class RecordingProgress : public Progress {
public:
    std::vector<std::string> panel4;
    std::vector<std::string> panel5;
    int pumps = 0;

    void SetText(int panel, std::string_view text) override {
        (panel == 4 ? panel4 : panel5).emplace_back(text);
    }
    void Pump() override { ++pumps; }

    bool Shown4(std::string_view text) const {
        return std::find(panel4.begin(), panel4.end(), text) != panel4.end();
    }
    bool Shown5(std::string_view text) const {
        return std::find(panel5.begin(), panel5.end(), text) != panel5.end();
    }
};

class RecordingMessages : public Messages {
public:
    std::vector<std::pair<std::string, MessageIcon>> shown;

    void Show(std::string_view text, MessageIcon icon) override {
        shown.emplace_back(std::string(text), icon);
    }
    bool Ask(std::string_view) override { return false; }
};

// A record of a race with its head fields: data kind, creation date, date
// yyyymmdd, track code and race number (for ids that have them).
inline RecordBuilder RaceRecord(std::string_view id, std::string_view kind, std::string_view made,
                                std::string_view date = "20240526", std::string_view track = "05",
                                std::string_view race = "11") {
    RecordBuilder b(id);
    b.Set("データ区分", kind).Set("データ作成年月日", made);
    b.Set("開催年", date.substr(0, 4)).Set("開催月日", date.substr(4)).Set("競馬場コード", track);
    if (id != "WE") {
        b.Set("レース番号", race);
    }
    return b;
}

// The sale flag field of an odds record O1..O6.
inline std::string_view SaleFlagField(std::string_view id) {
    static constexpr std::string_view names[] = {"発売フラグ 単勝", "発売フラグ 馬連",  "発売フラグ ワイド",
                                                 "発売フラグ 馬単", "発売フラグ 3連複", "発売フラグ 3連単"};
    return names[id[1] - '1'];
}

// An odds record announced at mmddhhmm.
inline std::string OddsRecord(std::string_view id, std::string_view kind, std::string_view time,
                              std::string_view saleFlag = "7", std::string_view race = "11") {
    RecordBuilder b = RaceRecord(id, kind, "20240526", "20240526", "05", race);
    b.Set("発表月日時分", time).Set(SaleFlagField(id), saleFlag);
    return std::move(b).Line();
}

// The names of the files under a folder (recursively, relative, sorted).
inline std::vector<std::string> FilesUnder(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (!std::filesystem::exists(folder)) {
        return names;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            names.push_back(std::filesystem::relative(entry.path(), folder).generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace pw::test

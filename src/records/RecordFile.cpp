/*
 * Splits a store file into CR LF lines and keeps one chosen line as the record buffer. Load and
 * LoadLine both read every line with ReadRecordLines and pass them to Take. Take clears the
 * buffer, stores the line count, checks the file size, and only then copies the wanted line and
 * marks the buffer as loaded.
 */
#include "records/RecordFile.h"

#include "text/FileIO.h"
#include "text/Sjis.h"

namespace pw {

std::vector<std::string> ReadRecordLines(const std::string& path) {
    std::vector<std::string> lines;
    auto bytes = ReadFileBytes(path);
    if (!bytes) {
        return lines;
    }
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        // Only the CR LF pair ends a line, so a lone CR or LF stays inside the line. An empty line
        // between two CR LFs is kept. A final CR LF empties rest, so it adds no trailing empty
        // line.
        size_t end = rest.find("\r\n");
        if (end == std::string_view::npos) {
            lines.emplace_back(rest);
            break;
        }
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + 2);
    }
    return lines;
}

bool RecordBuffer::Load(const std::string& path, int lineLength, Pick pick) {
    auto lines = ReadRecordLines(path);
    // For Pick::Last, n is the line count. An empty file gives n = 0, which Take rejects.
    int n = pick == Pick::First ? 1 : static_cast<int>(lines.size());
    return Take(lines, lineLength, n);
}

bool RecordBuffer::LoadLine(const std::string& path, int lineLength, int n) {
    return Take(ReadRecordLines(path), lineLength, n);
}

bool RecordBuffer::Take(const std::vector<std::string>& lines, int lineLength, int n) {
    Clear();
    // count_ is set before the checks, so Count() reports the file's lines even when the load
    // fails.
    count_ = static_cast<int>(lines.size());
    size_t total = 0;
    for (const auto& l : lines) {
        total += l.size() + 2;
    }
    // Every line is charged 2 bytes for CR LF, even an unterminated last one. For example, lines
    // of 10 and 20 bytes total 34, and 34 * 2 = 68 is below a lineLength of 70, so the load fails.
    if (lines.empty() || total * 2 < static_cast<size_t>(lineLength) || n < 1 || n > count_) {
        return false;
    }
    record_ = lines[static_cast<size_t>(n - 1)];
    file_ = true;
    return true;
}

void RecordBuffer::Assign(std::string record) {
    record_ = std::move(record);
    file_ = true;
    count_ = 1;
}

void RecordBuffer::Clear() {
    record_.clear();
    file_ = false;
    count_ = 0;
}

std::string RecordBuffer::Text(int pos, int len) const {
    return FieldText(record_, pos, len);
}

} // namespace pw

#pragma once
// Loading one JV-Data record from a store file, the common part of every
// record class.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pw {

// A record class's plain and indexed properties as name/value pairs, in the
// order the class lists them; indexed ones are named "Name(i)".
using PropertyList = std::vector<std::pair<std::string, std::string>>;

// A yes/no property as the program writes it: "-1" for true, "0" for false.
inline std::string FlagText(bool value) {
    return value ? "-1" : "0";
}

// The CR LF terminated lines of a store file (a last line without CR LF
// counts too). Empty when the file is missing or unreadable.
std::vector<std::string> ReadRecordLines(const std::string& path);

// One record buffer read from a store file.
class RecordBuffer {
public:
    // Which line of the file is the record.
    enum class Pick { Last, First };

    // Loads line `pick` (or line n, 1-based, with LoadLine) of the file. A
    // missing file, an empty one, one shorter than half of lineLength bytes
    // or one without the wanted line leaves the buffer empty and returns false.
    // lineLength counts the CR LF.
    bool Load(const std::string& path, int lineLength, Pick pick = Pick::Last);
    bool LoadLine(const std::string& path, int lineLength, int n);
    // Takes a record held in memory (without CR LF).
    void Assign(std::string record);
    void Clear();

    bool File() const { return file_; }
    // Number of lines of the file last loaded.
    int Count() const { return count_; }
    std::string_view Bytes() const { return record_; }

    // The field at the 1-based byte position, converted to UTF-8; "" when
    // the record is shorter.
    std::string Text(int pos, int len) const;

private:
    bool Take(const std::vector<std::string>& lines, int lineLength, int n);

    std::string record_;
    bool file_ = false;
    int count_ = 0;
};

} // namespace pw

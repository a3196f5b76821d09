#pragma once
// The body weights of the runners of one race (record WH), read from its
// store file "WH" + race key + ".txt".

#include "records/RecordFile.h"

#include <string>

namespace pw {

class vTkg {
public:
    // Opens a store file by its full path and reads its last record.
    void Jv_Open(const std::string& path);

    bool File() const { return buffer_.File(); }
    int Count() const { return buffer_.Count(); }

    // The body weight of entry i = 1..18 in kg: "ﾄﾘｹｼ" for "000" (scratched
    // before weighing), "計量不能" for "999", else the three digits.
    std::string Batai(int i) const;
    // The change of entry i: sign and difference ("+4", "-12", "0");
    // "計量不能" for a difference "999"; "" when blank.
    std::string Zogen(int i) const;

    PropertyList Properties() const;

private:
    RecordBuffer buffer_;
};

} // namespace pw

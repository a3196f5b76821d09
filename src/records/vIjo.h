#pragma once
// A scratch or exclusion notice (record AV) of one runner, read from its
// store file "AV" + race key + horse number + ".txt".

#include "records/RecordFile.h"

#include <string>

namespace pw {

class vIjo {
public:
    // Opens a store file by its full path and reads its last record.
    void Jv_Open(const std::string& path);

    bool File() const { return buffer_.File(); }
    int Count() const { return buffer_.Count(); }

    // "出走取消" (scratched) or "競走除外" (excluded); "" for another kind.
    std::string Ijyo() const;
    // "取" or "除".
    std::string IjyoRyaku() const;

    PropertyList Properties() const;

private:
    RecordBuffer buffer_;
};

} // namespace pw

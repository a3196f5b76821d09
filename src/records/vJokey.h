#pragma once
// A jockey change notice (record JC) of one runner, read from its store file
// "JC" + race key + horse number + ".txt".

#include "records/RecordFile.h"

#include <string>

namespace pw {

class vJokey {
public:
    // Opens a store file by its full path and reads its last record.
    void Jv_Open(const std::string& path);

    bool File() const { return buffer_.File(); }
    int Count() const { return buffer_.Count(); }

    // The new weight carried in kilograms ("55.0"); "" when the field holds
    // no weight.
    std::string Futan() const;
    // The new jockey's code.
    std::string KisiCode() const;
    // The new jockey's name, trimmed.
    std::string Kisi() const;
    // The new jockey's apprentice mark (☆, △, ▲ or "").
    std::string Minarai() const;

    PropertyList Properties() const;

private:
    RecordBuffer buffer_;
};

} // namespace pw

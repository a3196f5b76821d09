/*
 * Reads the last JC record of one runner's store file into a RecordBuffer. Each getter then
 * decodes its field from the buffer through the layout table on every call. No value is cached, so
 * every getter reflects the buffer as left by the latest Jv_Open.
 */
#include "records/vJokey.h"

#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "text/Cvt.h"
#include "text/Trim.h"

#include <algorithm>

namespace pw {
namespace {
constexpr const FieldLayout& kFutan = LayoutField("JC", "変更後負担重量");
constexpr const FieldLayout& kKisiCode = LayoutField("JC", "変更後騎手コード");
constexpr const FieldLayout& kKisi = LayoutField("JC", "変更後騎手名");
constexpr const FieldLayout& kMinarai = LayoutField("JC", "変更後騎手見習コード");

} // namespace

void vJokey::Jv_Open(const std::string& path) {
    buffer_.Load(path, ExpectedLength("JC"));
}

std::string vJokey::Futan() const {
    std::string w = FieldText(buffer_.Bytes(), kFutan);
    // Only exactly three digits count: "550" gives "55.0", while blanks, a damaged byte or a short
    // field give "".
    if (w.size() != 3 || !std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return {};
    }
    return w.substr(0, 2) + "." + w.substr(2, 1);
}

std::string vJokey::KisiCode() const {
    return FieldText(buffer_.Bytes(), kKisiCode);
}
std::string vJokey::Kisi() const {
    return std::string(TrimSpaces(FieldText(buffer_.Bytes(), kKisi)));
}
std::string vJokey::Minarai() const {
    return CvtMinarai(FieldText(buffer_.Bytes(), kMinarai));
}

PropertyList vJokey::Properties() const {
    return {{"File", FlagText(File())},
            {"Futan", Futan()},
            {"KisiCode", KisiCode()},
            {"Kisi", Kisi()},
            {"Minarai", Minarai()}};
}

} // namespace pw

/*
 * Loads the last AV record of a store file, expecting lines of the AV length, and maps its kind
 * field to a full or a one-character label.
 */
#include "records/vIjo.h"

#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"

namespace pw {
namespace {
constexpr const FieldLayout& kKind = LayoutField("AV", "データ区分");
} // namespace

void vIjo::Jv_Open(const std::string& path) {
    buffer_.Load(path, ExpectedLength("AV"));
}

std::string vIjo::Ijyo() const {
    // Only "1" and "2" are named; any other text, a blank field included, gives "".
    std::string kind = FieldText(buffer_.Bytes(), kKind);
    if (kind == "1") {
        return "出走取消";
    }
    if (kind == "2") {
        return "競走除外";
    }
    return {};
}

std::string vIjo::IjyoRyaku() const {
    std::string kind = FieldText(buffer_.Bytes(), kKind);
    if (kind == "1") {
        return "取";
    }
    if (kind == "2") {
        return "除";
    }
    return {};
}

PropertyList vIjo::Properties() const {
    return {{"File", FlagText(File())}, {"Ijyo", Ijyo()}, {"IjyoRyaku", IjyoRyaku()}};
}

} // namespace pw

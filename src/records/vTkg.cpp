/*
 * Reads the last WH record of one race into a RecordBuffer. Each call turns the per-entry weight,
 * sign and difference fields into display text. Properties lists Batai and then Zogen for every
 * entry the layout holds.
 */
#include "records/vTkg.h"

#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "text/Val.h"

namespace pw {
namespace {
constexpr const FieldLayout& kBatai = LayoutField("WH", "馬体重情報.馬体重");
constexpr const FieldLayout& kSign = LayoutField("WH", "馬体重情報.増減符号");
constexpr const FieldLayout& kDiff = LayoutField("WH", "馬体重情報.増減差");

bool Blank(const std::string& s) {
    return s.find_first_not_of(' ') == std::string::npos;
}
} // namespace

void vTkg::Jv_Open(const std::string& path) {
    buffer_.Load(path, ExpectedLength("WH"));
}

std::string vTkg::Batai(int i) const {
    // An i outside the layout's entries yields "" before any byte is read.
    if (!kBatai.HasEntry(i)) {
        return {};
    }
    std::string w = FieldText(buffer_.Bytes(), kBatai, i);
    if (w == "000") {
        return "ﾄﾘｹｼ";
    }
    if (w == "999") {
        return "計量不能";
    }
    // A blank entry (no runner) or a damaged one reads as empty.
    bool digits = w.size() == 3 && w.find_first_not_of("0123456789") == std::string::npos;
    return digits ? w : std::string();
}

std::string vTkg::Zogen(int i) const {
    if (!kDiff.HasEntry(i)) {
        return {};
    }
    std::string sign = FieldText(buffer_.Bytes(), kSign, i);
    std::string diff = FieldText(buffer_.Bytes(), kDiff, i);
    // Sign and difference are judged apart: a blank sign leaves the bare number, and a sign before
    // "999" is kept in front of the text.
    if (Blank(sign)) {
        sign.clear();
    }
    if (Blank(diff)) {
        diff.clear();
    } else if (diff == "999") {
        diff = "計量不能";
    } else {
        // The digits go through Val and NumberText, so "004" after "+" reads "+4" as the header
        // shows.
        diff = NumberText(Val(diff));
    }
    return sign + diff;
}

PropertyList vTkg::Properties() const {
    PropertyList p = {{"File", FlagText(File())}};
    for (int i = 1; i <= kBatai.count; ++i) {
        p.emplace_back("Batai(" + std::to_string(i) + ")", Batai(i));
    }
    for (int i = 1; i <= kDiff.count; ++i) {
        p.emplace_back("Zogen(" + std::to_string(i) + ")", Zogen(i));
    }
    return p;
}

} // namespace pw

/*
 * Reads the last record of an HN file and gives each of its fields as text. Every accessor goes
 * through Get, which blanks a field when there is no record or the record is too short. Code
 * fields become words, either through the local comparisons and table here or through the Cvt
 * helpers. Name and place fields have their padding trimmed. Properties calls every accessor once,
 * so it reflects whatever record the last Jv_Open left.
 */
#include "records/Han.h"

#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "text/Cvt.h"
#include "text/Trim.h"

#include <utility>

namespace pw {

namespace {

constexpr const FieldLayout& kHead = LayoutField("HN", "レコード種別ID");
constexpr const FieldLayout& kDataKubun = LayoutField("HN", "データ区分");
constexpr const FieldLayout& kMakeDate = LayoutField("HN", "データ作成年月日");
constexpr const FieldLayout& kHansyokuNo = LayoutField("HN", "繁殖登録番号");
constexpr const FieldLayout& kKettoNo = LayoutField("HN", "血統登録番号");
constexpr const FieldLayout& kBamei = LayoutField("HN", "馬名");
constexpr const FieldLayout& kBameiKana = LayoutField("HN", "馬名半角カナ");
constexpr const FieldLayout& kBameiEng = LayoutField("HN", "馬名欧字");
constexpr const FieldLayout& kBirthYear = LayoutField("HN", "生年");
constexpr const FieldLayout& kSex = LayoutField("HN", "性別コード");
constexpr const FieldLayout& kHinsyu = LayoutField("HN", "品種コード");
constexpr const FieldLayout& kKeiro = LayoutField("HN", "毛色コード");
constexpr const FieldLayout& kMochiKomi = LayoutField("HN", "繁殖馬持込区分");
constexpr const FieldLayout& kImportYear = LayoutField("HN", "輸入年");
constexpr const FieldLayout& kSanchi = LayoutField("HN", "産地名");
constexpr const FieldLayout& kNumF = LayoutField("HN", "父馬繁殖登録番号");
constexpr const FieldLayout& kNumM = LayoutField("HN", "母馬繁殖登録番号");

// A field of the record, or "" when there is no record or it is too short.
std::string Get(const RecordBuffer& rec, const FieldLayout& field) {
    // HN fields have a single entry, so only the record's length decides. A field running past the
    // end gives "" rather than a fragment.
    if (!rec.File() || static_cast<int>(FieldBytes(rec.Bytes(), field).size()) < field.length) {
        return {};
    }
    return FieldText(rec.Bytes(), field);
}

} // namespace

void JvHan::Jv_Open(const std::string& path) {
    // The path is used exactly as given, with no base folder prepended.
    rec_.Load(path, ExpectedLength("HN"));
}

std::string JvHan::head() const {
    return Get(rec_, kHead);
}

std::string JvHan::DataKubun() const {
    // Any other code, a blank one included, gives "".
    std::string k = Get(rec_, kDataKubun);
    if (k == "1") {
        return "新規";
    }
    if (k == "2") {
        return "更新";
    }
    if (k == "0") {
        return "該当レコード削除";
    }
    return {};
}

std::string JvHan::MakeYear() const {
    // A blank date gives "", since substr from 0 on an empty string is valid.
    return Get(rec_, kMakeDate).substr(0, 4);
}

std::string JvHan::MakeMonth() const {
    std::string d = Get(rec_, kMakeDate);
    // Month and day need the full eight characters. On a shorter string, substr from 4 or 6 could
    // start past the end and throw.
    return d.size() == 8 ? d.substr(4, 2) : std::string();
}

std::string JvHan::MakeDay() const {
    std::string d = Get(rec_, kMakeDate);
    return d.size() == 8 ? d.substr(6, 2) : std::string();
}

std::string JvHan::HansyokuNo() const {
    return Get(rec_, kHansyokuNo);
}

std::string JvHan::KettoNo() const {
    return Get(rec_, kKettoNo);
}

std::string JvHan::Bamei() const {
    // The name field is fixed width and padded, so trailing and leading spaces are dropped.
    return std::string(TrimSpaces(Get(rec_, kBamei)));
}

std::string JvHan::BameiKana() const {
    return std::string(TrimSpaces(Get(rec_, kBameiKana)));
}

std::string JvHan::BameiEng() const {
    return std::string(TrimSpaces(Get(rec_, kBameiEng)));
}

std::string JvHan::BirthYear() const {
    return Get(rec_, kBirthYear);
}

std::string JvHan::Sex() const {
    // The raw code is passed to the converter, blank when the record is missing or short.
    return CvtSex(Get(rec_, kSex));
}

std::string JvHan::Hinsyu() const {
    return CvtHinsyu(Get(rec_, kHinsyu));
}

std::string JvHan::Keiro() const {
    return CvtKeiro(Get(rec_, kKeiro));
}

std::string JvHan::HansyokuMochiKomi() const {
    // The codes are looked up in order, and the first exact match wins.
    static constexpr std::pair<std::string_view, const char*> kTexts[] = {
        {"0", "内国産"}, {"1", "持込"}, {"2", "輸入内国産扱い"}, {"3", "輸入"}, {"9", "その他"}};
    std::string k = Get(rec_, kMochiKomi);
    for (const auto& [code, text] : kTexts) {
        if (k == code) {
            return text;
        }
    }
    // An unlisted or blank code gives "".
    return {};
}

std::string JvHan::ImportYear() const {
    return Get(rec_, kImportYear);
}

std::string JvHan::Sanchi() const {
    // The place name is trimmed like the horse names.
    return std::string(TrimSpaces(Get(rec_, kSanchi)));
}

std::string JvHan::HansyokuNumF() const {
    return Get(rec_, kNumF);
}

std::string JvHan::HansyokuNumM() const {
    return Get(rec_, kNumM);
}

PropertyList JvHan::Properties() const {
    // The list keeps this fixed order, one entry per accessor plus File.
    return {
        {"File", FlagText(File())},
        {"head", head()},
        {"DataKubun", DataKubun()},
        {"MakeYear", MakeYear()},
        {"MakeMonth", MakeMonth()},
        {"MakeDay", MakeDay()},
        {"HansyokuNo", HansyokuNo()},
        {"KettoNo", KettoNo()},
        {"Bamei", Bamei()},
        {"BameiKana", BameiKana()},
        {"BameiEng", BameiEng()},
        {"BirthYear", BirthYear()},
        {"Sex", Sex()},
        {"Hinsyu", Hinsyu()},
        {"Keiro", Keiro()},
        {"HansyokuMochiKomi", HansyokuMochiKomi()},
        {"ImportYear", ImportYear()},
        {"Sanchi", Sanchi()},
        {"HansyokuNumF", HansyokuNumF()},
        {"HansyokuNumM", HansyokuNumM()},
    };
}

} // namespace pw

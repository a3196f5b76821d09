/*
 * Reads a vote log whole into memory and hands out its fixed-length records as views into that
 * buffer. LOG_Open counts the 2,142-byte records, and LOG_Read points record_ at one of them.
 * Field, Slot and the header accessors then decode the Shift-JIS bytes of that current record.
 * Slot decodes one 42-byte bet slot into a VoteBet, normalising the race text, bet type and
 * numbers. Because record_ views bytes_, LOG_Open and LOG_Close clear the view together with the
 * buffer.
 */
#include "betting/pLog.h"

#include "prediction/NumberFormat.h"
#include "text/ByteText.h"
#include "text/FileIO.h"
#include "text/FixedText.h"
#include "text/HalfWidth.h"
#include "text/Sjis.h"
#include "text/Val.h"

#include <cmath>
#include <optional>
#include <vector>

namespace pw {
namespace {

// Trims only ASCII spaces. Empty or all-space text gives an empty view.
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) {
        return {};
    }
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

int SikiNoOf(std::string_view siki) {
    static const std::string_view names[] = {"単勝", "複勝", "枠連",  "馬連",
                                             "馬単", "ﾜｲﾄﾞ", "3連複", "3連単"};
    // Names are compared after half-width conversion, which is why ﾜｲﾄﾞ is listed in half-width
    // kana. Text that matches none of the names gives 0.
    std::string half = ToHalfWidth(Trim(siki));
    for (int i = 0; i < 8; ++i) {
        if (half == names[i]) {
            return i + 1;
        }
    }
    return 0;
}

// The numbers of the text split at the separator; a missing one is 0.
void SplitNumbers(std::string_view text, std::string_view separator, int* out, int count) {
    size_t start = 0;
    for (int k = 0; k < count; ++k) {
        if (start == std::string_view::npos) {
            out[k] = 0;
            continue;
        }
        // The last wanted part takes the rest of the text without looking for a separator. For
        // example, "3-12-7" with count 3 gives 3, 12, 7, and "3" with count 2 gives 3, 0.
        size_t at = k + 1 < count ? text.find(separator, start) : std::string_view::npos;
        std::string_view part =
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        double v = std::trunc(Val(part));
        // Values outside 1..99, including text that is not a number, become 0.
        out[k] = v > 0 && v < 100 ? static_cast<int>(v) : 0;
        start = at == std::string_view::npos ? std::string_view::npos : at + separator.size();
    }
}

std::string Num2(int n) {
    return FixRight(NumberText(n), 2);
}

} // namespace

void pLog::LOG_Open(const std::string& path) {
    LOG_Close();
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        return;
    }
    bytes_ = std::move(*bytes);
    // Integer division counts the whole records. A tail holding anything besides CR or LF counts
    // as one more, cut-short record. For example, 4,300 bytes hold 2 whole records plus a 16-byte
    // tail, so the count is 3.
    count_ = static_cast<int>(bytes_.size() / kRecordLength);
    std::string_view rest = std::string_view(bytes_).substr(static_cast<size_t>(count_) * kRecordLength);
    if (rest.find_first_not_of("\r\n") != std::string_view::npos) {
        ++count_;
    }
    file_ = true;
}

bool pLog::LOG_Read(int n) {
    // The record is cleared first, so a failed read leaves no stale record for Field or Slot.
    record_ = {};
    if (n < 1 || n > count_) {
        return false;
    }
    record_ = std::string_view(bytes_).substr(static_cast<size_t>(n - 1) * kRecordLength, kRecordLength);
    return true;
}

void pLog::LOG_Close() {
    bytes_.clear();
    record_ = {};
    count_ = 0;
    file_ = false;
}

bool pLog::CutShort() const {
    // kDataLength is 2,140, which excludes the two line-end bytes. Only the last record of the
    // file can come out shorter than that from LOG_Read's substr.
    return !record_.empty() && record_.size() < static_cast<size_t>(kDataLength);
}

int pLog::HeldBets() const {
    int held = 0;
    for (int k = 1; k <= kSlots; ++k) {
        held += Slot(k).used ? 1 : 0;
    }
    return held;
}

std::string pLog::Field(int start, int length) const {
    // Only a record cut short ends inside a field: such a field is not held.
    if (static_cast<size_t>(start - 1 + length) > record_.size()) {
        return {};
    }
    // A field may begin inside a double-byte character of a damaged record;
    // converting from the field's own first byte keeps it to its bytes.
    return FromSjis(record_.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length)));
}

std::string pLog::DateTime() const {
    return Year() + "年 " + Month() + "月 " + Day() + "日 " + Hour() + "時 " + Minute() + "分";
}

VoteBet pLog::Slot(int k) const {
    VoteBet b;
    if (k < 1 || k > kSlots) {
        return b;
    }
    // Slot k begins at byte 41 + 42(k-1), after the 40-byte header. Slot 50 therefore ends at byte
    // 2,140, which is kDataLength.
    const int at = 41 + kSlotLength * (k - 1);
    if (static_cast<size_t>(at - 1 + kSlotLength) > record_.size()) {
        return b; // beyond the end of a record cut short
    }
    b.No = Field(at, 4);
    const std::string place = Field(at + 4, 8);
    b.Baba = MidByte(place, 1, 4);
    b.Week = MidByte(place, 6, 2);
    b.used = !Trim(b.Baba).empty();
    b.Race = Field(at + 12, 4);
    const std::string race = ToHalfWidth(b.Race);
    const size_t r = race.find('R');
    // The race number is the half-width text before 'R', so "11R" gives "11". Text without an 'R'
    // gives "00".
    b.RaceNo = r == std::string::npos ? "00" : FormatNumber(std::trunc(Val(Trim(race.substr(0, r)))), "00");
    b.Siki = Field(at + 16, 6);
    b.SikiNo = SikiNoOf(b.Siki);
    const std::string numbers = ToHalfWidth(Trim(Field(at + 22, 10)));
    int n[3] = {0, 0, 0};
    switch (b.SikiNo) {
    case 1:
    case 2:
        SplitNumbers(numbers, "-", n, 1);
        b.UmaNo = Num2(n[0]) + "      ";
        break;
    case 3:
        SplitNumbers(numbers, "-", n, 2);
        b.UmaNo = Num2(n[0]) + "-" + NumberText(n[1]) + "    ";
        break;
    case 4:
    case 6:
        SplitNumbers(numbers, "-", n, 2);
        b.UmaNo = Num2(n[0]) + "-" + Num2(n[1]) + "   ";
        break;
    case 5:
        SplitNumbers(numbers, "→", n, 2);
        b.UmaNo = Num2(n[0]) + "-" + Num2(n[1]) + "   ";
        break;
    case 7:
        SplitNumbers(numbers, "-", n, 3);
        b.UmaNo = Num2(n[0]) + "-" + Num2(n[1]) + "-" + Num2(n[2]);
        break;
    case 8:
        SplitNumbers(numbers, "→", n, 3);
        b.UmaNo = Num2(n[0]) + "-" + Num2(n[1]) + "-" + Num2(n[2]);
        break;
    default:
        break;
    }
    b.Uma1 = n[0];
    b.Uma2 = n[1];
    b.Uma3 = n[2];
    b.BetMoney = Field(at + 32, 10);
    double money = Val(Trim(b.BetMoney));
    // The stake is counted in hundreds, truncated, so 1,500 gives 15. A stake that is not
    // positive, not a number, or at least 1e12 gives 0.
    b.Tanka = money > 0 && money < 1e12 ? static_cast<long long>(money / 100) : 0;
    return b;
}

} // namespace pw

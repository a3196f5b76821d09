/*
 * Text helpers for the newspaper cells. They give the interval between two run dates, a
 * corner-position line, the lucky-number mark, full-width digits and rank marks, half-width
 * conversion, and counting and cutting of UTF-8 text by characters. Dates are read through DayOf,
 * which accepts only a valid calendar day. Characters are read through Decode, a small UTF-8
 * reader shared by ToNarrow, LeftChars and CharCount.
 */
#include "views/NewsText.h"

#include "text/DateText.h"
#include "text/Digits.h"
#include "text/Trim.h"
#include "text/Utf8.h"
#include "text/Val.h"

#include <chrono>
#include <optional>
#include <string>

namespace pw {
namespace {

// The day of a date "yyyy/mm/dd" or "yyyymmdd"; nothing when unreadable.
std::optional<std::chrono::sys_days> DayOf(std::string_view date) {
    // The eight digits are checked before stoi, so stoi never meets a non-digit; ymd.ok() then
    // rejects impossible days such as month 13.
    const std::string digits = DateWithoutSlashes(date);
    if (!IsDigits(digits, 8)) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day ymd{year{std::stoi(digits.substr(0, 4))},
                             month{static_cast<unsigned>(std::stoi(digits.substr(4, 2)))},
                             day{static_cast<unsigned>(std::stoi(digits.substr(6, 2)))}};
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return sys_days{ymd};
}

// Decodes one UTF-8 character at i, moving i past it.
char32_t Decode(std::string_view s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte sets the number of continuation bytes. A byte below 0xC0, a stray continuation
    // byte included, counts as one character. A sequence cut short by the end of the text yields
    // what was read.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t code = extra == 0 ? c : c & (0x3F >> extra);
    ++i;
    for (; extra > 0 && i < s.size(); --extra, ++i) {
        code = code << 6 | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    return code;
}

// Full-width katakana and punctuation with a half-width form, and that form.
constexpr std::u32string_view kWideKana =
    U"ァアィイゥウェエォオカキクケコサシスセソタチッツテトナニヌネノハヒフヘホマミムメモャヤュユョヨ"
    U"ラリルレロワヲンー・。「」、";
// Same order as kWideKana: the character at index k of one maps to the character at index k of the
// other.
constexpr std::u32string_view kNarrowKana = U"ｧｱｨｲｩｳｪｴｫｵｶｷｸｹｺｻｼｽｾｿﾀﾁｯﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓｬﾔｭﾕｮﾖ"
                                            U"ﾗﾘﾙﾚﾛﾜｦﾝｰ･｡｢｣､";
// Voiced and semi-voiced kana are split into their unvoiced base, made half-width through
// NarrowKana, plus a half-width voicing mark; ガ becomes ｶ followed by ﾞ.
constexpr std::u32string_view kVoiced = U"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
constexpr std::u32string_view kVoicedBase = U"カキクケコサシスセソタチツテトハヒフヘホウ";
constexpr std::u32string_view kSemiVoiced = U"パピプペポ";
constexpr std::u32string_view kSemiVoicedBase = U"ハヒフヘホ";

char32_t NarrowKana(char32_t c) {
    size_t at = kWideKana.find(c);
    return at == std::u32string_view::npos ? 0 : kNarrowKana[at];
}

} // namespace

std::string IntervalText(std::string_view olderDate, std::string_view newerDate) {
    const auto older = DayOf(olderDate);
    const auto newer = DayOf(newerDate);
    if (!older || !newer) {
        return {};
    }
    // Days between the runs; zero or a negative count gives an empty text. Up to 51 days the bands
    // are fixed, e.g. 13 to 19 days is 1週 and 39 to 51 is 1ヶ月.
    const long d = (*newer - *older).count();
    if (d <= 0) {
        return {};
    }
    if (d <= 12) {
        return "連闘";
    }
    if (d <= 19) {
        return "1週";
    }
    if (d <= 26) {
        return "2週";
    }
    if (d <= 33) {
        return "3週";
    }
    if (d <= 38) {
        return "4週";
    }
    if (d <= 51) {
        return "1ヶ月";
    }
    // Months of 4.35 weeks, counted from the weeks between the two runs.
    const long a = d / 7 - 1;
    // For 100 days, a = 13 weeks and m = 1300/435 = 2; 13 − 870/100 = 5 is above 2, so the text is
    // "2ヶ月半". For 52 days, a = 6 and m = 1 with a remainder of 2, so the text is a plain "1ヶ月".
    const long m = a * 100 / 435;
    if (a <= 52) {
        std::string text = std::to_string(m) + "ヶ月";
        if (a - m * 435 / 100 > 2) {
            text += "半";
        }
        return text;
    }
    // Past 52 weeks the half mark is dropped and the months are split into years and months; 400
    // days gives a = 56, m = 12 and just "1年".
    std::string text;
    if (m / 12 > 0) {
        text = std::to_string(m / 12) + "年";
    }
    if (m % 12 > 0) {
        text += std::to_string(m % 12) + "ヶ月";
    }
    return text;
}

std::string CornerText(std::string_view c1, std::string_view c2, std::string_view c3, std::string_view c4,
                       std::string_view style) {
    // Positions get two digits with a leading zero; zero, negative or unreadable positions become
    // two spaces.
    auto pos = [](std::string_view c) {
        const int n = static_cast<int>(Val(c));
        if (n <= 0) {
            return std::string("  ");
        }
        std::string t = std::to_string(n);
        return t.size() < 2 ? "0" + t : t;
    };
    if (IsBlank(c1) && IsBlank(c2) && IsBlank(c3) && IsBlank(c4)) {
        return std::string(11, ' ');
    }
    std::string s = IsBlank(style) ? std::string("  ") : std::string(style);
    // The first nonzero of c1 and c2 picks the form. When c1 is zero, the style text (two spaces
    // if blank) takes its place; when c2 is zero too, only the last two corners are shown.
    if (Val(c1) != 0) {
        return pos(c1) + "-" + pos(c2) + "-" + pos(c3) + "-" + pos(c4);
    }
    if (Val(c2) != 0) {
        return s + " " + pos(c2) + "-" + pos(c3) + "-" + pos(c4);
    }
    return s + "    " + pos(c3) + "-" + pos(c4);
}

std::string LuckyMark(std::string_view raceNumber, std::string_view horseNumber) {
    const std::string n(TrimSpacesFullWidth(horseNumber));
    const std::string_view d = TrimSpacesFullWidth(raceNumber);
    if (n.empty() || d.size() != 1 || d[0] < '1' || d[0] > '9') {
        return {};
    }
    // Race numbers 1–9 fall into three groups by (d−1) mod 3. A horse number in the race's group
    // is put in brackets, any other in dashes: race 5 is group 1, so horse 2 gives "(2)" and horse
    // 3 gives "-3-". A race number of more than one character gives an empty mark.
    const int group = (d[0] - '1') % 3;
    const int value = static_cast<int>(Val(n));
    if (IsDigits(n) && value >= 1 && (value - 1) % 3 == group) {
        return "(" + n + ")";
    }
    return "-" + n + "-";
}

std::string WideNumber(int n) {
    static constexpr std::string_view kDigits[] = {"　", "１", "２", "３", "４",
                                                   "５", "６", "７", "８", "９"};
    if (n <= 0) {
        return "　";
    }
    // Numbers from 10 up keep half-width digits.
    return n <= 9 ? std::string(kDigits[n]) : std::to_string(n);
}

std::string RankMark(int rank) {
    static constexpr std::string_view kMarks[] = {"　", "◎", "○", "▲", "△"};
    if (rank <= 0) {
        return "　";
    }
    // Ranks 1–4 get marks; later ranks get their number through WideNumber.
    return rank <= 4 ? std::string(kMarks[rank]) : WideNumber(rank);
}

std::string ToNarrow(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = Decode(utf8, i);
        // The full-width ASCII range maps by a fixed offset onto 0x21–0x7E, so a full-width ５
        // becomes 5. The ideographic space becomes a plain space, and any unmapped character is
        // copied as it is.
        if (c >= 0xFF01 && c <= 0xFF5E) {
            AppendUtf8(out, c - 0xFF01 + 0x21);
        } else if (c == 0x3000) {
            out += ' ';
        } else if (char32_t k = NarrowKana(c)) {
            AppendUtf8(out, k);
        } else if (size_t v = kVoiced.find(c); v != std::u32string_view::npos) {
            AppendUtf8(out, NarrowKana(kVoicedBase[v]));
            AppendUtf8(out, U'ﾞ');
        } else if (size_t p = kSemiVoiced.find(c); p != std::u32string_view::npos) {
            AppendUtf8(out, NarrowKana(kSemiVoicedBase[p]));
            AppendUtf8(out, U'ﾟ');
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::string LeftChars(std::string_view utf8, int n) {
    size_t i = 0;
    for (int k = 0; k < n && i < utf8.size(); ++k) {
        Decode(utf8, i);
    }
    // Cuts at a character boundary; an n beyond the text's length returns the whole text.
    return std::string(utf8.substr(0, i));
}

int CharCount(std::string_view utf8) {
    int n = 0;
    for (size_t i = 0; i < utf8.size(); ++n) {
        Decode(utf8, i);
    }
    return n;
}

bool IsBlank(std::string_view text) {
    return TrimSpacesFullWidth(text).empty();
}

std::string ShortDate(std::string_view date, std::string_view sep) {
    // Only a valid date gives a result, so the substr calls always have eight digits to cut.
    if (!DayOf(date)) {
        return {};
    }
    const std::string digits = DateWithoutSlashes(date);
    return digits.substr(2, 2) + std::string(sep) + digits.substr(4, 2) + std::string(sep) +
           digits.substr(6, 2);
}

} // namespace pw

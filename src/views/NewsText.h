#pragma once
// Small texts of the newspaper and pedigree views: the interval between two
// runs, the corner positions of a run, the birth-date number mark, the
// full-width numbers and rank marks of the cells, and the text helpers the
// cell compositions need.

#include <string>
#include <string_view>

namespace pw {

// The interval from olderDate to newerDate (both yyyy/mm/dd or yyyymmdd) as
// a racing paper writes it: "連闘", "1週" .. "4週", "1ヶ月", "3ヶ月半",
// "1年2ヶ月"; empty when newer is not later or a date cannot be read.
std::string IntervalText(std::string_view olderDate, std::string_view newerDate);

// The four corner positions (each "" for none or a number text) and the
// running style of a run, 11 bytes: "03-03-02-01", "逃 02-03-01",
// "逃    02-01", or 11 spaces when no corner is known.
std::string CornerText(std::string_view c1, std::string_view c2, std::string_view c3, std::string_view c4,
                       std::string_view style);

// The mark of a horse's birth-date number n against the race's lucky number
// d ("1".."9"): "(n)" when both fall in the same group of {1,4,7}, {2,5,8},
// {3,6,9}, else "-n-"; empty when n is empty or d is not a digit 1..9.
std::string LuckyMark(std::string_view raceNumber, std::string_view horseNumber);

// 0 "　", 1..9 "１".."９", 10 and above as half-width digits ("10".."36").
std::string WideNumber(int n);
// The rank mark: 0 "　", 1 "◎", 2 "○", 3 "▲", 4 "△", 5..9 "５".."９",
// 10 and above "10".."36".
std::string RankMark(int rank);

// Full-width letters, digits and katakana turned into their half-width
// forms ("サクラ" gives "ｻｸﾗ", "Ｇ１" gives "G1"); other characters stay.
std::string ToNarrow(std::string_view utf8);

// The first n characters (not bytes) of a text.
std::string LeftChars(std::string_view utf8, int n);
// Characters of a text.
int CharCount(std::string_view utf8);
// True when the text holds nothing but spaces.
bool IsBlank(std::string_view text);

// "yyyy/mm/dd" (or yyyymmdd) written as "yymmdd" with sep between the parts
// ("" gives 240526, "," gives 24,05,26); empty when the date is unreadable.
std::string ShortDate(std::string_view date, std::string_view sep);

} // namespace pw

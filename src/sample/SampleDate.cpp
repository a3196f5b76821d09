/*
 * Handles calendar dates through std::chrono. DayNumber turns a date into whole days since the
 * epoch of sys_days. The day arithmetic, the weekday and the weekend lookup all work through that
 * count and convert back with FromDayNumber. The text helpers format and parse fixed-width digit
 * strings.
 */
#include "sample/SampleDate.h"

#include <chrono>
#include <cstdio>

namespace pw::sample {

using namespace std::chrono;

int DayNumber(const Date& date) {
    year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                       day{static_cast<unsigned>(date.day)}};
    return static_cast<int>(sys_days{ymd}.time_since_epoch().count());
}

Date FromDayNumber(int days) {
    year_month_day ymd{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

Date AddDays(const Date& date, int days) {
    return FromDayNumber(DayNumber(date) + days);
}

int Weekday(const Date& date) {
    // c_encoding counts Sunday as 0 and Saturday as 6.
    return static_cast<int>(weekday{sys_days{std::chrono::days{DayNumber(date)}}}.c_encoding());
}

bool IsValidDate(const Date& date) {
    year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                       day{static_cast<unsigned>(date.day)}};
    return date.month >= 1 && date.month <= 12 && date.day >= 1 && ymd.ok();
}

std::string Ymd(const Date& date) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", date.year, date.month, date.day);
    return buf;
}

std::string Md(const Date& date) {
    // Drops the four year digits, so 20240601 gives "0601".
    return Ymd(date).substr(4);
}

bool ParseYmd(const std::string& text, Date& date) {
    if (text.size() != 8) {
        return false;
    }
    // Only eight digits pass, so stoi never meets a sign or a space.
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    Date d{std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)), std::stoi(text.substr(6, 2))};
    // Years outside 1990 to 2200 are refused, and on failure the output date is left untouched.
    if (d.year < 1990 || d.year > 2200 || !IsValidDate(d)) {
        return false;
    }
    date = d;
    return true;
}

Date WeekendSaturday(const Date& date) {
    int wd = Weekday(date);
    // A Wednesday (3) steps back 4 days and a Sunday (0) steps back 1, both to the Saturday
    // before; a Saturday stays.
    return AddDays(date, wd == 6 ? 0 : -(wd + 1));
}

} // namespace pw::sample

#pragma once
// Calendar dates of the sample week: day arithmetic and the texts records use.

#include <string>

namespace pw::sample {

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;

    friend bool operator==(const Date&, const Date&) = default;
};

// Days since 1970-01-01 and back.
int DayNumber(const Date& date);
Date FromDayNumber(int days);
Date AddDays(const Date& date, int days);
// 0 = Sunday .. 6 = Saturday.
int Weekday(const Date& date);
// True for a real calendar date.
bool IsValidDate(const Date& date);

// "yyyymmdd", "mmdd".
std::string Ymd(const Date& date);
std::string Md(const Date& date);
// Parses "yyyymmdd"; false for anything else.
bool ParseYmd(const std::string& text, Date& date);

// The Saturday of the weekend a date belongs to: the date itself on a
// Saturday, the day before on a Sunday, the last Saturday before it on the
// other days.
Date WeekendSaturday(const Date& date);

} // namespace pw::sample

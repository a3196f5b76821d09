#pragma once
// The page browser's lists of the per-race prediction pages: the dates of a
// year (sub folders of the HTML folder's year folder) and the pages of a
// date.

#include "controls/ListView.h"

#include <string_view>

namespace pw {

// The dates of a year: every sub folder of htmDir + year + "/" whose name is
// a number from 19000101 to 99999999, newest first, the newest selected. The
// file list is emptied. A year below 1985, or one that is no number, changes
// nothing.
void ListPageYear(std::string_view htmDir, std::string_view year, ListView& dates, ListView& files);

// The pages of a date (eight digits): every file htmDir + yyyy + "/" + date +
// "/*.htm" whose name contains "R", as a row of its name with its folder as
// sub item 1, in name order. A date that is not eight digits lists nothing.
void ListPageDate(std::string_view htmDir, std::string_view date, ListView& files);

} // namespace pw

#pragma once
// The data service's codes as the short texts the program shows. Each takes
// the code exactly as stored in the record (fixed width, leading zeros and
// blanks kept) and compares it exactly, so "1" is not "01"; a code that is
// not listed gives the empty text.

#include <string>
#include <string_view>
#include <vector>

namespace pw {

std::string CvtBaba(std::string_view code);          // racecourse or country, 2 characters
std::vector<std::string_view> BabaCodes();           // every code CvtBaba knows, in table order
std::string CvtGrade(std::string_view code);         // grade, 1 character
std::string CvtSyubetu(std::string_view code);       // race type, 2 characters
std::string CvtKigo(std::string_view code);          // race symbols, 3 characters read one by one
std::string CvtJuryo(std::string_view code);         // weight rule, 1 character
std::string CvtTrack(std::string_view code);         // track, 2 characters
std::string CvtTrackRyaku(std::string_view code);    // surface in one character
std::string CvtTrackRL(std::string_view code);       // direction; a full-width space for jumps
std::string CvtTrackUchiSoto(std::string_view code); // inner or outer course
std::string CvtBabaJotai(std::string_view code);     // going, 1 character
std::string CvtIjo(std::string_view code);           // abnormality, 1 character
std::string CvtIjoRyaku(std::string_view code);      // abnormality in one character
std::string CvtIjo4(std::string_view code);          // abnormality in full
std::string CvtChakusa(std::string_view code);       // margin, 3 characters with blanks
std::string CvtHinsyu(std::string_view code);        // breed, 1 character
std::string CvtSex(std::string_view code);           // sex, 1 character
std::string CvtKeiro(std::string_view code);         // coat colour, 2 characters
std::string CvtUmaKigo(std::string_view code);       // horse symbols, 2 characters
std::string CvtTozai(std::string_view code);         // east or west, 1 character
std::string CvtSyozoku(std::string_view code);       // training centre, 1 character
std::string CvtMinarai(std::string_view code);       // apprentice mark, 1 character

} // namespace pw

#pragma once
// Invented names for the sample week: horses in katakana, people with
// Japanese names, owners, breeders, race names and racing silks. Every name
// is assembled from small fragments; none is taken from real data.

#include "sample/SampleRandom.h"

#include <set>
#include <string>
#include <string_view>

namespace pw::sample {

// Full-width katakana (with ー) to half-width katakana, and to Latin
// letters; other characters are kept as they are.
std::string KanaHalf(std::string_view katakana);
std::string KanaRoman(std::string_view katakana);
// Number of characters of a UTF-8 text.
int CharCount(std::string_view utf8);

struct Name {
    std::string name; // as printed
    std::string shortName;
    std::string kana;  // half-width katakana
    std::string roman; // Latin letters
};

// Hands out names that are unique within one week.
class NameMaker {
public:
    explicit NameMaker(Rng rng) : rng_(rng) {}

    Name Horse();                     // at most 9 katakana
    Name Person(bool female = false); // "姓　名"; shortName = the surname (with the given name's first
                                      // character when the surname is taken)
    Name Owner();                     // name = with corporate form; shortName = without
    Name Breeder();                   // name = with corporate form; shortName = without
    Name RaceWord();                  // 3 to 5 katakana for race names
    std::string Silks();              // e.g. "赤，白十字襷，袖白一本輪"

private:
    Rng rng_;
    std::set<std::string> used_;
    std::set<std::string> shortUsed_;
};

} // namespace pw::sample

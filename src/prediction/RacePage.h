#pragma once
// The prediction page of one race: the race heading, one row per runner with
// mark, index, finish, popularity and odds, the 本紙 and 穴党 pairs, as HTML
// lines (UTF-8, without line ends; the page file is CP932 with CR LF).
//
// Colours: the mark, 確定 and 入着 cells take the finish colour of places
// 1, 2, 3 (#FF99CC, #66FFFF, #FFFF66); the 人気 and オッズ cells take the same
// colours by win popularity; the 枠 cell the bracket's colour.

#include "prediction/OrderTable.h"
#include "prediction/Pairs.h"
#include "prediction/YosouRow.h"

#include <string>
#include <vector>

namespace pw {

// The race card texts the page shows, as the record gives them.
struct RaceHeading {
    std::string baba, race, kaiji, nichi, kai, hondai, jokenWide, sara, kigo, track, kyori, startTime, xDate;
};

// " bgcolor=#FF99CC>", " bgcolor=#66FFFF>", " bgcolor=#FFFF66>" for a
// numeric value of 1, 2, 3; ">" otherwise.
std::string PlaceColourText(double place);

// The bracket's cell colour "#RRGGBB" (0 and any unknown bracket white).
std::string BracketPalette(int bracket);

// The page's lines. byHorse: the order table back in horse-number order with
// positions numbered (row j is horse j); k: the indexed runners; honshi and
// anato: the pairs as horse numbers (written only when k > 3).
std::vector<std::string> RacePageLines(const RaceHeading& heading, const YosouRunners& race,
                                       const OrderTable& byHorse, int k, const std::vector<Pair>& honshi,
                                       const std::vector<Pair>& anato);

} // namespace pw

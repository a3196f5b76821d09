#pragma once
// The per-runner tables of the newspaper and pedigree views: HorseEntry for
// one runner of today's race and PastRun for one of its earlier runs, with
// the composed texts the grid cells show.

#include "controls/Colour.h"

#include <array>
#include <string>

namespace pw {

struct PastRun {
    std::string interval; // to the next newer run (run 1: to today's race)
    std::string raceName; // short name of that race, 8 bytes at most
    std::string track;    // track name right-aligned in 6 bytes
    std::string date;     // yyyy/mm/dd
    std::string juryo;    // weight rule mark
    std::string umaban;
    std::string blinker, kisi, minarai, futan, bataiZogen, ninki, odds;
    std::string chakuKakutei; // official placing as a number, "" for none
    std::string chakuNyusen;  // placing at the line
    std::string winnerName;
    std::string pace;
    std::string time, timeDiff, haron3;
    std::string corners;   // 11 bytes
    std::string ijoRyaku;  // abnormality text
    std::string going;     // turf and dirt going in 4 bytes
    std::string jokenKigo; // condition symbol text of that race
    std::string trackDist; // 芝1600
    std::string uchiSoto;  // inner or outer course in 4 bytes
    std::string tosu;      // runners in that race
    std::string cell;      // the text of its past-run column
};

struct HorseEntry {
    Colour bracketColor = Colour::FromRgb(0xFF, 0xC0, 0xC0);
    Colour bracketFontColor = Colours::Black;
    std::string waku, umaban;
    bool hasEntry = false; // today's runner file was read
    std::string bamei, minarai, futanW, finish, kettoNo, blinker;
    std::string jockeyMark = "  ";
    std::string kisi, chok, syozoku, tozai;
    std::string age, sex;
    std::string birthDay, birthYear, luckyNumber;
    Colour luckyColor = Colours::White;
    std::string odds, ninki;
    std::string kyakusituText, statsText, courseText, goingText;
    std::string umaKigo, keiro, banusiCode, banusi, breeder, sanchi;
    std::array<std::string, 15> pedigree;   // 1..14: sire, dam, ... (0 unused)
    std::array<std::string, 15> hansyokuNo; // breeding numbers of the same ancestors
    std::string nameBlock, riderBlock, trainerBlock;
    std::array<PastRun, 8> past; // past[0] is the most recent run
    int pastCount = 0;           // runs collected
    std::string dmRank, dmTime;
    std::string styleCounts;
    std::string mainPrize, earnedPrize;
    int aptitude = 0;
    double prizeIndex = 0;
    int rank = 0; // among the positive prize indexes; 0 without one
};

} // namespace pw

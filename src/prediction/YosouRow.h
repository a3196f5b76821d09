#pragma once
// The runners of a race as the prediction reads them from the store: entry,
// result, odds and career of each horse number 1..n, with its prize index.
//
//   LoadYosouRows reads the runner files of a race (SE), its payouts (HR),
//   win odds (ZO) and each runner's CK and UM files, and computes the index
//   with the given decimals. A runner whose SE file is missing keeps an
//   empty row (bracket 0, no name, age 0, index 0).

#include "prediction/PairHits.h"
#include "text/Digits.h"

#include <string>
#include <vector>

namespace pw {

class JvDen;

struct YosouRow {
    bool entry = false; // the SE record was read
    int bracket = 0;    // Wak
    std::string horse;  // Uma, without leading zero
    std::string kettoNo;
    std::string name; // Bamei
    std::string sex;
    std::string keiro;
    int age = 0;
    std::string futan;
    std::string kisi;
    std::string minarai;
    std::string chok;
    std::string syozoku;
    std::string finish;        // provisional place order, or ChakuKakuteiRyaku
    std::string nyusen;        // ChakuNyusen (results only)
    std::string ijo;           // Ijo (results only)
    std::string winOdds;       // vWak.Tan
    std::string winPopularity; // vWak.TanNinki
    std::string birthDay;      // JvUma.BirthDay of a matching UM record
    double index = 0;          // 0: no index
};

// The race's runners and payouts, as the race page and the race card read them.
struct YosouRunners {
    PayoutFacts payouts;
    bool odds = false;          // a win odds record exists
    std::vector<YosouRow> rows; // rows[j - 1] is horse number j
};

// Reads the runners of the opened race card `den` (runner count Tosu) from
// the race data folder denDir (ending "/"); raceKey is the race's 12-digit
// key. indexDecimals: PageIndexDecimals or GridIndexDecimals.
YosouRunners LoadYosouRows(const std::string& denDir, const std::string& raceKey, const JvDen& den,
                           int indexDecimals);

} // namespace pw

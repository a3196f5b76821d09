#pragma once
// Store files of one race built field by field, for the prediction tests.

#include <array>
#include <string>
#include <vector>

namespace pw::test {

struct RaceSpec {
    std::string key = "202406010511"; // 2024/06/01 東京 (05) race 11
    std::string kaiji = "03", nichi = "01";
    std::string hondai = "若葉&<春>ステークス";
    std::string ryakusyo10 = "若葉Ｓ";
    std::string syubetu = "13", kigo = "A00", joken = "703", kyori = "1600", track = "17";
    std::string hasso = "1545";
    int runners = 7;
};

struct RunnerSpec {
    int horse = 0;
    int bracket = 0;
    std::string ketto;
    std::string name;
    std::string sex = "1", keiro = "03", age = "05", tozai = "1";
    std::string chok = "調教一", futan = "550", kisi = "騎手一", minarai = "0";
    std::string dataKubun = "7"; // results final; "2" for an entry
    std::string ijo = "0", nyusen = "00", kakutei = "00";
};

struct CareerSpec {
    std::string ketto;
    long long honsyoHeichi = 0, syutokuHeichi = 0, honsyoSyogai = 0, syutokuSyogai = 0; // 10,000 yen
    int flatStarts = 0, jumpStarts = 0, otherStarts = 0; // starts outside central racing
    std::string birth = "20190427";
};

void WriteRace(const std::string& denDir, const RaceSpec& race);
void WriteRunner(const std::string& denDir, const RaceSpec& race, const RunnerSpec& runner);
// The CK record (with "CK") or the UM record (with "UM") of a horse, in the
// horse's file, or in the file of fileKetto when given.
void WriteCareer(const std::string& denDir, const std::string& id, const CareerSpec& career,
                 const std::string& fileKetto = {});
// Place payouts of horses places[0..2], exacta first entry and the first
// three quinella-place entries (each "aabb").
void WritePayouts(const std::string& denDir, const RaceSpec& race, std::array<int, 3> places,
                  std::string exacta, std::array<std::string, 3> wide);
// Win odds fields ("0021", "----") and popularity fields ("01", "--") of
// horses 1..n.
void WriteWinOdds(const std::string& denDir, const RaceSpec& race, const std::vector<std::string>& odds,
                  const std::vector<std::string>& popularity);

} // namespace pw::test

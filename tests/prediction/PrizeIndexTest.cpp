/*
 * Tests how a runner's prize index is derived. ChoosePrizeBasis picks a prize sum and a start
 * count by surface. PrizeIndex divides them, divides by one more value, and rounds to a view's
 * decimals. IsJumpRace tells jumps by the short track name. CareerPrizesFor reads career prizes
 * from the CK or UM record of the horse asked for. FakeCareer offers the string accessors that
 * CareerPrizesFor reads.
 */
#include "prediction/PrizeIndex.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

// A stand-in with the career properties of JvSYU and JvUma.
struct FakeCareer {
    // Defaults give a present record for horse 2019100001 with zero prizes and zero starts.
    bool file = true;
    std::string ketto = "2019100001";
    std::string honsyoHeichi = "0000000", honsyoSyogai = "0000000";
    std::string syutokuHeichi = "0000000", syutokuSyogai = "0000000";
    std::string all = "0", heichi = "0", jump = "0";

    bool File() const { return file; }
    std::string KettoNo() const { return ketto; }
    std::string RuikeiHonsyoHeiti() const { return honsyoHeichi; }
    std::string RuikeiHonsyoSyogai() const { return honsyoSyogai; }
    std::string RuikeiSyutokuHeichi() const { return syutokuHeichi; }
    std::string RuikeiSyutokuSyogai() const { return syutokuSyogai; }
    std::string Total_ALL() const { return all; }
    std::string Total_Heichi() const { return heichi; }
    std::string Total_Jump() const { return jump; }
};

// Going by the cases, career holds main flat prize, main jump prize, earned flat prize, earned
// jump prize, all starts, flat starts and jump starts, in that order.
struct BasisCase {
    const char* what;
    CareerPrizes career;
    bool jump;
    double prize;
    double starts;
};

TEST(PrizeIndexTest, PrizeSumAndStartsBySurface) {
    // The main prize and that surface's starts are used unless the earned prize is strictly
    // larger. Then the earned prize is used with all starts minus the other surface's starts, e.g.
    // 30 - 6 = 24 or 30 - 22 = 8.
    const BasisCase cases[] = {
        {"flat main prize", {6000, 900, 3000, 100, 25, 20, 5}, false, 6000, 20},
        {"flat earned prize above main prize: all starts outside jumps",
         {300, 0, 1200, 0, 30, 22, 6},
         false,
         1200,
         24},
        {"flat earned prize equal to main prize keeps main", {300, 0, 300, 0, 30, 22, 6}, false, 300, 22},
        {"jump main prize", {6000, 900, 3000, 100, 25, 20, 5}, true, 900, 5},
        {"jump earned prize above main prize: all starts outside flat",
         {100, 200, 0, 500, 30, 22, 6},
         true,
         500,
         8},
    };
    for (const auto& c : cases) {
        PrizeBasis b = ChoosePrizeBasis(c.career, c.jump);
        EXPECT_EQ(b.prize, c.prize) << c.what;
        EXPECT_EQ(b.starts, c.starts) << c.what;
    }
}

TEST(PrizeIndexTest, IndexRoundedToTheViewsDecimals) {
    // 6000 / 20 / 5 = 60. 1234 / 7 / 3 = 58.7619…, which shows as 58.76 with page decimals and
    // 58.8 with grid decimals. A zero prize, a zero start count or a zero third argument gives 0.
    EXPECT_DOUBLE_EQ(PrizeIndex({6000, 20}, 5, PageIndexDecimals), 60.0);
    EXPECT_DOUBLE_EQ(PrizeIndex({1234, 7}, 3, PageIndexDecimals), 58.76);
    EXPECT_DOUBLE_EQ(PrizeIndex({1234, 7}, 3, GridIndexDecimals), 58.8);
    EXPECT_DOUBLE_EQ(PrizeIndex({1, 60}, 5, PageIndexDecimals), 0.0); // 0.0033 rounds to 0
    EXPECT_DOUBLE_EQ(PrizeIndex({0, 20}, 5, PageIndexDecimals), 0.0);
    EXPECT_DOUBLE_EQ(PrizeIndex({6000, 0}, 5, PageIndexDecimals), 0.0);
    EXPECT_DOUBLE_EQ(PrizeIndex({6000, 20}, 0, PageIndexDecimals), 0.0);
}

TEST(PrizeIndexTest, JumpRaceByShortTrackName) {
    // Only "障" marks a jump race. Empty text does not.
    EXPECT_TRUE(IsJumpRace("障"));
    EXPECT_FALSE(IsJumpRace("芝"));
    EXPECT_FALSE(IsJumpRace(""));
}

TEST(PrizeIndexTest, CareerFromCkElseUmOfTheSameHorse) {
    FakeCareer ck, um;
    ck.honsyoHeichi = "0000100";
    um.honsyoHeichi = "0000200";
    FakeCareer missing;
    missing.file = false;
    FakeCareer other = ck;
    other.ketto = "2019100002";

    // The CK record wins while its file exists. The zero-padded string "0000100" reads as 100.
    auto fromCk = CareerPrizesFor(ck, um, "2019100001");
    ASSERT_TRUE(fromCk);
    EXPECT_EQ(fromCk->honsyoHeichi, 100);

    // UM is used only when the CK file is missing.
    auto fromUm = CareerPrizesFor(missing, um, "2019100001");
    ASSERT_TRUE(fromUm);
    EXPECT_EQ(fromUm->honsyoHeichi, 200);

    EXPECT_FALSE(CareerPrizesFor(other, um, "2019100001")) << "a CK file of another horse is not replaced";
    // UM must also belong to the horse asked for, and with no usable record the result is empty.
    EXPECT_FALSE(CareerPrizesFor(missing, other, "2019100001"));
    EXPECT_FALSE(CareerPrizesFor(missing, missing, "2019100001"));
}

} // namespace
} // namespace pw

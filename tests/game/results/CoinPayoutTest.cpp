#include <gtest/gtest.h>

#include "game/persistence/GamePrefs.h"
#include "game/results/CoinPayout.h"
#include "support/TestEngine.h"

using game::CoinPayout;
using game::GamePrefs;

TEST(CoinPayout, NeverPaysMoreThanItsAmountWhateverTheOrderOfCredits)
{
    testing_support::TestEngine test;
    CoinPayout payout(23);
    EXPECT_EQ(payout.Credit(5), 5);
    EXPECT_EQ(payout.Credit(5), 5);
    EXPECT_EQ(GamePrefs::GetCoins(), 10);
    EXPECT_EQ(payout.Settle(), 13);
    EXPECT_EQ(GamePrefs::GetCoins(), 23);
    // A coin landing after the settlement and a second settlement pay nothing.
    EXPECT_EQ(payout.Credit(5), 0);
    EXPECT_EQ(payout.Settle(), 0);
    EXPECT_EQ(payout.TakeRest(), 0);
    EXPECT_EQ(GamePrefs::GetCoins(), 23);
}

TEST(CoinPayout, TheRestIsTakenOnceAndANegativeAmountOwesNothing)
{
    testing_support::TestEngine test;
    CoinPayout payout(12);
    payout.Credit(10);
    EXPECT_EQ(payout.TakeRest(), 2);
    EXPECT_EQ(payout.Owed(), 0);
    EXPECT_EQ(GamePrefs::GetCoins(), 10);

    CoinPayout negative(-40);
    EXPECT_EQ(negative.Owed(), 0);
    EXPECT_EQ(negative.Settle(), 0);
    EXPECT_EQ(GamePrefs::GetCoins(), 10);
}

/*
 * Checks the bookkeeping of a payout without any animation: the amount is saved on construction,
 * and the shown count catches up as credits land. Credit and Settle raise the shown count
 * themselves, while TakeRest only hands the remainder to the caller, and together they never give
 * out more than the amount.
 */
#include <gtest/gtest.h>

#include "game/persistence/GamePrefs.h"
#include "game/results/CoinPayout.h"
#include "support/TestEngine.h"

using game::CoinPayout;
using game::GamePrefs;

TEST(CoinPayout, SavesItsAmountOnceAndNeverLandsMoreWhateverTheOrderOfCredits)
{
    testing_support::TestEngine test;
    CoinPayout payout(23);
    EXPECT_EQ(GamePrefs::GetCoins(), 23) << "saved whole at once";
    EXPECT_EQ(GamePrefs::GetTotalCoins(), 23);
    EXPECT_EQ(GamePrefs::GetShownCoins(), 0);
    EXPECT_EQ(payout.Credit(5), 5);
    EXPECT_EQ(payout.Credit(5), 5);
    EXPECT_EQ(GamePrefs::GetShownCoins(), 10);
    // Two credits of 5 leave 23 - 10 = 13 to settle.
    EXPECT_EQ(payout.Settle(), 13);
    EXPECT_EQ(GamePrefs::GetShownCoins(), 23);
    // A coin landing after the settlement and a second settlement land nothing.
    EXPECT_EQ(payout.Credit(5), 0);
    EXPECT_EQ(payout.Settle(), 0);
    EXPECT_EQ(payout.TakeRest(), 0);
    EXPECT_EQ(GamePrefs::GetShownCoins(), 23);
    EXPECT_EQ(GamePrefs::GetCoins(), 23);
}

TEST(CoinPayout, TheRestIsTakenOnceAndANegativeAmountPaysNothing)
{
    testing_support::TestEngine test;
    CoinPayout payout(12);
    payout.Credit(10);
    EXPECT_EQ(payout.TakeRest(), 2);
    EXPECT_EQ(payout.Owed(), 0);
    EXPECT_EQ(GamePrefs::GetShownCoins(), 10) << "the caller lands the rest";
    GamePrefs::LandCoins(2);
    EXPECT_EQ(GamePrefs::GetShownCoins(), 12);

    // The balances stay at the 12 of the first payout, so nothing is subtracted either.
    CoinPayout negative(-40);
    EXPECT_EQ(negative.Owed(), 0);
    EXPECT_EQ(negative.Settle(), 0);
    EXPECT_EQ(GamePrefs::GetCoins(), 12);
    EXPECT_EQ(GamePrefs::GetShownCoins(), 12);
}

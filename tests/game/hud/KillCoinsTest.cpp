/*
 * Kills an enemy and pops a balloon, then follows the coins that fly to the counter and the figure
 * it shows. The saved balance starts at 40 and the run's tally is kept apart in InGameMoneyHelper,
 * so the counter must show the sum of the two while the saved balance stays put. Each payment is
 * looked at twice, one frame later while the coins fly and 0.6 seconds after that, once they have
 * landed.
 */
#include <gtest/gtest.h>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartController.h"
#include "game/finales/BallonBase.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/hud/KillCoinsFlight.h"
#include "game/persistence/GamePrefs.h"
#include "game/shooting/ShootingScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

using namespace game;

namespace {

// Coins in flight are direct children of the counter named Coin; its other children are not
// counted.
int FlyingCoins(const engine::Transform& counter)
{
    int coins = 0;
    for (const engine::Transform* child : counter.Children())
        coins += child->Owner().Name() == "Coin" ? 1 : 0;
    return coins;
}

// The placeholder makes a missing label fail the comparison with a readable text instead of a null
// dereference.
std::string CounterFigure(const KillCoinsFlight& flight) { return flight.Balance ? flight.Balance->Value : "(no label)"; }

}

// A kill or a popped balloon sends a few coins to the counter; they credit nothing (the payer tallied
// its coins), and once they land the counter shows the balance with the run's earnings so far.
TEST(KillCoins, KillsAndBalloonsFlyCoinsToTheCounterWhichFollowsTheRunsEarnings)
{
    shooting_test::Scene scene;
    scene.engine.CreateObject("Tally").AddComponent<InGameMoneyHelper>();
    // Tops the balance up to 40; the amount must not be negative, since IncreaseCoins refuses
    // that.
    GamePrefs::IncreaseCoins(40 - GamePrefs::GetCoins());
    ASSERT_NE(scene.assets->Instantiate("ui/PlayingScreen"), nullptr);
    KillCoinsFlight* flight = KillCoinsFlight::Instance();
    ASSERT_NE(flight, nullptr);
    const engine::Transform& counter = flight->GetTransform();
    engine::GameObject& spot = scene.engine.CreateObject("Spot");
    spot.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    Enemy& enemy = *scene.assets->Instantiate("enemies/Grunt", &spot.GetTransform())->GetComponent<Enemy>();
    engine::GameObject& balloonSpot = scene.engine.CreateObject("BalloonSpot");
    balloonSpot.GetTransform().SetPosition({1.0f, 2.0f, 8.0f});
    BallonBase& balloon = balloonSpot.AddComponent<BallonBase>();
    balloon.BaseCoins = 7;
    scene.Seconds(0.5);
    EXPECT_EQ(CounterFigure(*flight), "40");

    static_cast<EnemyPartController&>(*enemy.Parts).Head->DeadPart(false);
    ASSERT_FALSE(enemy.isAlive);
    const int tallied = InGameMoneyHelper::CurentEarnedMoney();
    EXPECT_EQ(tallied, enemy.MoneyPrice);
    scene.Frames(1);
    EXPECT_EQ(FlyingCoins(counter), flight->Coins);
    EXPECT_EQ(CounterFigure(*flight), "40") << "the counter moves as the coins land";

    scene.Seconds(0.6);
    EXPECT_EQ(FlyingCoins(counter), 0) << "every coin has landed and gone";
    EXPECT_EQ(InGameMoneyHelper::CurentEarnedMoney(), tallied);
    EXPECT_EQ(CounterFigure(*flight), std::to_string(40 + tallied));

    balloon.DamageSimple(100.0f);
    scene.Frames(1);
    EXPECT_EQ(FlyingCoins(counter), flight->Coins);
    scene.Seconds(0.6);
    // The figure is 40 saved, plus the enemy's price, plus the balloon's BaseCoins of 7.
    EXPECT_EQ(CounterFigure(*flight), std::to_string(40 + tallied + 7));
    EXPECT_EQ(GamePrefs::GetCoins(), 40) << "nothing is paid before the win screen";
}

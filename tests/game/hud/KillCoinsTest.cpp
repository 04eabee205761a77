#include <gtest/gtest.h>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartController.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/hud/KillCoinsFlight.h"
#include "game/persistence/GamePrefs.h"
#include "game/shooting/ShootingScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace game;

namespace {

int FlyingCoins(const engine::Transform& counter)
{
    int coins = 0;
    for (const engine::Transform* child : counter.Children())
        coins += child->Owner().Name() == "Coin" ? 1 : 0;
    return coins;
}

}

// A kill sends a few coins from the enemy to the counter; they are only a picture of what the kill tallied.
TEST(KillCoins, AKillFliesCoinsToTheCounterThatCreditNothing)
{
    shooting_test::Scene scene;
    scene.engine.CreateObject("Tally").AddComponent<InGameMoneyHelper>();
    ASSERT_NE(scene.assets->Instantiate("ui/PlayingScreen"), nullptr);
    KillCoinsFlight* flight = KillCoinsFlight::Instance();
    ASSERT_NE(flight, nullptr);
    const engine::Transform& counter = flight->GetTransform();
    engine::GameObject& spot = scene.engine.CreateObject("Spot");
    spot.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    Enemy& enemy = *scene.assets->Instantiate("enemies/Grunt", &spot.GetTransform())->GetComponent<Enemy>();
    scene.Seconds(0.5);
    const int saved = GamePrefs::GetCoins();

    static_cast<EnemyPartController&>(*enemy.Parts).Head->DeadPart(false);
    ASSERT_FALSE(enemy.isAlive);
    const int tallied = InGameMoneyHelper::CurentEarnedMoney();
    EXPECT_EQ(tallied, enemy.MoneyPrice);
    scene.Frames(1);
    EXPECT_EQ(FlyingCoins(counter), flight->Coins);

    scene.Seconds(0.6);
    EXPECT_EQ(FlyingCoins(counter), 0) << "every coin has landed and gone";
    EXPECT_EQ(InGameMoneyHelper::CurentEarnedMoney(), tallied);
    EXPECT_EQ(GamePrefs::GetCoins(), saved);
}

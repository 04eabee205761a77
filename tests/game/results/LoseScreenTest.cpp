/*
 * Plays out a defeat on the real lose screen and follows both ways out of it. Lethal damage brings
 * the screen up; from there a fully watched rewarded advert revives the player and finishes the
 * arena, while declining reloads the scene, after an interstitial if one is ready. Adverts become
 * ready only after WaitForAdverts, so a test picks the case with or without an advert by calling
 * it or leaving it out.
 */
#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/flow/Player.h"
#include "game/flow/UIManager.h"
#include "game/persistence/GamePrefs.h"
#include "game/results/LoseUI.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "game/route/ShootObjective.h"
#include "game/results/ResultsScene.h"

using game::GamePrefs;
using testing_support::ResultsScene;
using testing_support::TempFolder;

namespace {

// A level being fought at its second arena, with the real lose screen under the screen switcher.
struct LostLevel : ResultsScene {
    explicit LostLevel(const TempFolder& data) : ResultsScene(data)
    {
        engine::Engine& engine = test.engine;
        engine::GameObject& flow = engine.CreateObject("Flow");
        flow.AddComponent<game::GameManager>();
        screens = &flow.AddComponent<game::UIManager>();
        main = &engine.CreateObject("MainUI");
        lose = &Screen("ui/LoseScreen");
        // The screen starts hidden, so finding it active later proves that the death opened it.
        lose->SetActive(false);
        screens->MainUI = main;
        screens->LoseUI = lose;
        player = &engine.CreateObject("Player").AddComponent<game::Player>();
        player->CurentHealth = 120.0f;

        engine::GameObject& arenaObject = engine.CreateObject("Arena2");
        arena = &arenaObject.AddComponent<game::MovingArena>();
        enemy = &engine.CreateObject("Enemy", &arenaObject.GetTransform()).AddComponent<game::ShootObjective>();
        arena->Objectives.push_back(enemy);
        // Counts how often the arena reports its end. The listener keeps a pointer to this
        // fixture, so the fixture must stay where it was built.
        arena->WasFinished.AddListener([this] { ++arenaFinished; });
        mover = &engine.CreateObject("Rig").AddComponent<game::MovingController>();
        test.Frames(2);
        mover->ActualArena = arena;
        // Gives the level some earnings, so that a balance of 0 after a restart means they were
        // not paid.
        Earned(80, 4);
    }

    void Die()
    {
        // Far more than the 120 health the player starts with, so one hit kills. The frames after
        // it give the screen time to open.
        player->Damaged(1000.0f);
        test.Frames(2);
    }
    bool Shown(const std::string& path) { return Child(*lose, path).ActiveInHierarchy(); }

    game::UIManager* screens = nullptr;
    engine::GameObject* main = nullptr;
    engine::GameObject* lose = nullptr;
    game::Player* player = nullptr;
    game::MovingArena* arena = nullptr;
    game::ShootObjective* enemy = nullptr;
    game::MovingController* mover = nullptr;
    int arenaFinished = 0;
};

}

TEST(LoseScreen, AWatchedAdvertRevivesWithTwoHundredHealthPastTheArenaAndCanBeTakenAgain)
{
    TempFolder data;
    LostLevel level(data);
    level.WaitForAdverts();
    level.Die();
    ASSERT_TRUE(level.lose->ActiveSelf());
    EXPECT_TRUE(level.Shown("Offer"));
    EXPECT_FALSE(level.Shown("Restarting"));

    level.Tap(*level.lose, "Offer/Revive");
    // A second tap while the advert plays, and the result arriving twice, revive once.
    level.Tap(*level.lose, "Offer/Revive");
    level.FinishAdvert(true);
    // Delivers the result a second time by hand. The arena count of 1 below shows that the repeat
    // is ignored.
    level.lose->GetComponent<game::LoseUI>()->OnRewardedAdsResult(true);
    EXPECT_TRUE(level.player->IsAlive);
    // The revive sets a fixed 200 and does not restore the 120 the player had before.
    EXPECT_FLOAT_EQ(level.player->CurentHealth, 200.0f);
    EXPECT_FALSE(level.enemy->Alive);
    EXPECT_EQ(level.arenaFinished, 1);
    EXPECT_FALSE(level.lose->ActiveSelf());
    EXPECT_TRUE(level.main->ActiveSelf());

    // Dying again offers the revive again.
    level.WaitForAdverts();
    level.Die();
    ASSERT_TRUE(level.lose->ActiveSelf());
    EXPECT_TRUE(level.Shown("Offer"));
    level.Tap(*level.lose, "Offer/Revive");
    level.FinishAdvert(true);
    EXPECT_TRUE(level.player->IsAlive);
    // The arena reports its end again on the second revive, although its only enemy was already
    // dead.
    EXPECT_EQ(level.arenaFinished, 2);
    EXPECT_EQ(level.reloads, 0);
}

TEST(LoseScreen, AnAdvertNotWatchedOrNotReadyLeavesThePlayerDeadWithTheOfferUp)
{
    TempFolder data;
    LostLevel level(data);
    // No wait for adverts here, so the first tap finds none ready and must leave the player dead.
    level.Die();
    level.Tap(*level.lose, "Offer/Revive");
    EXPECT_FALSE(level.player->IsAlive);
    level.WaitForAdverts();
    level.Tap(*level.lose, "Offer/Revive");
    // Passing false closes the advert without a reward. The offer stays up, so the player can
    // still choose.
    level.FinishAdvert(false);
    EXPECT_FALSE(level.player->IsAlive);
    EXPECT_TRUE(level.Shown("Offer"));
    EXPECT_EQ(level.arenaFinished, 0);
}

TEST(LoseScreen, NoThanksRestartsTheSameLevelThroughAnInterstitialWithoutPayingItsCoins)
{
    TempFolder data;
    LostLevel level(data);
    GamePrefs::SetCurrentLevel(3);
    level.WaitForAdverts();
    level.Die();
    level.Tap(*level.lose, "Offer/NoThanks");
    EXPECT_TRUE(level.Shown("Restarting"));
    EXPECT_FALSE(level.Shown("Offer"));
    // The interstitial covers the screen at this point, and the reload has to wait until it is
    // finished.
    EXPECT_EQ(engine::LocalSdk::Current()->Overlay().Placement, "FinishLose");
    // A late revive result during the interstitial changes nothing.
    level.lose->GetComponent<game::LoseUI>()->OnRewardedAdsResult(true);
    // Once the player has declined, the restart is settled: a revive now would bring the player
    // back in a scene about to reload.
    EXPECT_FALSE(level.player->IsAlive);
    EXPECT_EQ(level.reloads, 0);
    level.FinishAdvert(true);
    EXPECT_EQ(level.reloads, 1);
    // The level number stays at 3, so the reload starts the same level again.
    EXPECT_EQ(GamePrefs::GetCurrentLevel(), 3);
    EXPECT_EQ(GamePrefs::GetCoins(), 0);
}

TEST(LoseScreen, WithNoInterstitialTheSceneReloadsAtOnce)
{
    TempFolder data;
    LostLevel level(data);
    level.Die();
    // Two presses in one frame: the reload happens at the end of it, once.
    game::LoseUI* screen = level.lose->GetComponent<game::LoseUI>();
    // Called directly and not through Tap, with no frame stepped between the two presses.
    screen->ClickedNoThanks();
    screen->ClickedNoThanks();
    level.test.Frames(1);
    EXPECT_EQ(level.reloads, 1);
}

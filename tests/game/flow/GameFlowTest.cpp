/*
 * Plays one level's flow from the waiting state to a start, a win, a loss or a revive, using a
 * GameManager, a UIManager and a Player in a test engine. WaitingScene builds that scene and ends
 * its constructor by calling StartGameWaithing, so a test begins with the level waiting for a tap.
 * Tests then press fingers, deal damage or call Win and Lose directly, and step frames or seconds,
 * since the win and lose screens appear only after a delay. Outcomes are read from the manager's
 * flags, the active screens, event counters and the values kept in GamePrefs.
 */
#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Player.h"
#include "game/flow/UIManager.h"
#include "game/persistence/GamePrefs.h"
#include "platform/core/Environment.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

using namespace game;

namespace {

// A game scene waiting for its first tap on a 1080×1920 screen, with one button-sized element
// at the bottom centre (x 440..640, y 100..300).
struct WaitingScene {
    WaitingScene()
    {
        // Set before any component exists, so nothing in the scene can touch saved values in
        // another folder first.
        test.engine.Statics<engine::Environment>().DataDir = data.Path();
        test.engine.GetInput().SetScreenSize({1080.0f, 1920.0f});
        engine::GameObject& canvasObject = test.engine.CreateObject("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        engine::GameObject& button = test.engine.CreateObject("Button", &canvasObject.GetTransform());
        engine::RectTransform& rect = button.AddComponent<engine::RectTransform>();
        // With both anchors at half the width on the bottom edge, the centre lands at x 0.5 * 1080
        // = 540 and y 0 + 200 = 200; 100 pixels to each side give the range stated above.
        rect.AnchorMin = rect.AnchorMax = {0.5f, 0.0f};
        rect.SizeDelta = {200.0f, 200.0f};
        rect.SetAnchoredPosition({0.0f, 200.0f});
        button.AddComponent<engine::Image>();
        engine::GameObject& game = test.engine.CreateObject("Game");
        manager = &game.AddComponent<GameManager>();
        screens = &game.AddComponent<UIManager>();
        // All four objects share one name, so only these references tell them apart. StartUI alone
        // is left active below.
        for (engine::Ref<engine::GameObject>* screen : {&screens->StartUI, &screens->MainUI, &screens->WinUI, &screens->LoseUI})
            *screen = &test.engine.CreateObject("Screen");
        screens->MainUI->SetActive(false);
        screens->WinUI->SetActive(false);
        screens->LoseUI->SetActive(false);
        player = &test.engine.CreateObject("Player").AddComponent<Player>();
        // The lambda captures this, so a scene must stay where it was built: a copy's manager
        // would still count into the original.
        manager->OnGameStarted.AddListener([this] { ++started; });
        test.Frames(1);
        manager->StartGameWaithing();
    }
    // A finger stays down until Release, and its effect shows only in the frames stepped
    // afterwards.
    void Press(glm::vec2 at, int finger = 0) { test.engine.GetInput().PressFinger(finger, at); }
    void Release(int finger = 0) { test.engine.GetInput().ReleaseFinger(finger); }

    testing_support::TestEngine test;
    testing_support::TempFolder data;
    GameManager* manager = nullptr;
    UIManager* screens = nullptr;
    Player* player = nullptr;
    int started = 0;
};

}

TEST(TapToStart, OnlyAPressBelowTheTopBandAndOffTheInterfaceStartsTheLevel)
{
    struct Case {
        glm::vec2 at;
        bool starts;
    };
    // Y counts up from the bottom, so the band's lower edge is 1920 - 300 = 1620, and that edge
    // itself still belongs to the band.
    const std::vector<Case> cases = {
        {{540, 1900}, false},  // in the top band
        {{540, 1620}, false},  // exactly 300 pixels from the top
        {{540, 1619}, true},   // just below the band
        {{540, 200}, false},   // on the button
        {{900, 200}, true},    // beside the button
    };
    for (const Case& each : cases) {
        // Each case needs a fresh scene, because a press that starts the level ends the waiting
        // for good.
        WaitingScene scene;
        ASSERT_TRUE(scene.manager->IsWaitingForTap());
        scene.Press(each.at);
        // The finger is held through all three frames, so a count of exactly 1 also shows that
        // holding does not start the level again.
        scene.test.Frames(3);
        EXPECT_EQ(scene.started, each.starts ? 1 : 0) << "press at " << each.at.x << ", " << each.at.y;
        EXPECT_EQ(scene.manager->IsWaitingForTap(), !each.starts);
        if (each.starts) {
            EXPECT_FALSE(scene.screens->StartUI->ActiveSelf());
            EXPECT_TRUE(scene.screens->MainUI->ActiveSelf());
        }
    }
}

TEST(TapToStart, ATouchEndingOverAButtonKeepsTheLevelWaitingThatFrame)
{
    WaitingScene scene;
    // The first finger holds below the band; a second lands on the button, then lifts off it.
    scene.Press({300, 900}, 0);
    // Both fingers are down in this frame, and the one on the button is enough to block the start.
    scene.Press({540, 200}, 1);
    scene.test.Frames(1);
    EXPECT_EQ(scene.started, 0);
    scene.Release(1);
    // The lifted finger still counts in the frame where it ends; only in the next one is the first
    // finger alone, and the level starts.
    scene.test.Frames(1);
    EXPECT_EQ(scene.started, 0);
    scene.test.Frames(1);
    EXPECT_EQ(scene.started, 1);
}

TEST(TapToStart, ARepeatedLoadedNoticeDoesNotRestartTheRide)
{
    WaitingScene scene;
    scene.Press({540, 900});
    scene.test.Frames(2);
    ASSERT_EQ(scene.started, 1);
    // The finger is still down at a spot that starts a level, so if this call brought the waiting
    // back, the next two frames would raise the count to 2.
    scene.manager->StartGameWaithing();
    scene.test.Frames(2);
    EXPECT_EQ(scene.started, 1);
    EXPECT_FALSE(scene.manager->IsWaitingForTap());
}

TEST(GameFlow, AWinLocksOutALateLossAndShowsTheWinScreenAfterItsDelay)
{
    WaitingScene scene;
    scene.screens->DelayToWin = 1.0f;
    GamePrefs::SetCurrentLevel(4);
    int lost = 0;
    scene.manager->OnLose.AddListener([&] { ++lost; });
    scene.manager->Win();
    // The hit lands between two wins: it must not turn the result into a loss, and the second Win
    // must not move the saved level on from 5 to 6.
    scene.player->Damaged(1000.0f);
    scene.manager->Win();
    EXPECT_EQ(GamePrefs::GetCurrentLevel(), 5);
    EXPECT_EQ(lost, 0);
    EXPECT_FALSE(scene.manager->IsPlaying);
    EXPECT_TRUE(scene.manager->HasWon());
    // 0.9 seconds is short of the one-second delay, and the further 0.2 brings the total to 1.1,
    // just past it.
    scene.test.Seconds(0.9);
    EXPECT_FALSE(scene.screens->WinUI->ActiveSelf());
    scene.test.Seconds(0.2);
    EXPECT_TRUE(scene.screens->WinUI->ActiveSelf());
    EXPECT_FALSE(scene.screens->LoseUI->ActiveSelf());
}

TEST(GameFlow, OnceWonHitsDoNothing)
{
    WaitingScene scene;
    int hits = 0;
    int deaths = 0;
    scene.player->WasHited.Add([&] { ++hits; });
    scene.player->WasKilled.Add([&] { ++deaths; });
    // Read before the win and compared exactly afterwards, which works for a float because the hit
    // must leave the value untouched.
    const float health = scene.player->CurentHealth;
    scene.manager->Win();
    scene.player->Damaged(1000.0f);
    EXPECT_TRUE(scene.player->IsAlive);
    EXPECT_EQ(scene.player->CurentHealth, health);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(deaths, 0);
}

TEST(GameFlow, APowerUpLastsOnlyForItsLevel)
{
    for (const bool win : {true, false}) {
        WaitingScene scene;
        GamePrefs::SetPowerUp(2);
        if (win)
            scene.manager->Win();
        else
            scene.manager->Lose();
        // -10 is what GamePrefs reads back once the power-up is cleared; winning and losing must
        // both clear it.
        EXPECT_EQ(GamePrefs::GetCurentPowerUp(), -10) << (win ? "win" : "loss");
    }
    WaitingScene scene;  // a level that starts with a power-up left from a crash still clears it
    // Stored after the scene has run its own first frame, so the value is present when the next
    // GameManager comes to life.
    GamePrefs::SetPowerUp(1);
    scene.test.engine.CreateObject("Next").AddComponent<GameManager>();
    scene.test.Frames(1);
    EXPECT_EQ(GamePrefs::GetCurentPowerUp(), -10);
}

TEST(GameFlow, DeathLosesOnceAndAReviveResumesPlay)
{
    WaitingScene scene;
    scene.screens->DelayToLose = 0.5f;
    scene.player->CurentHealth = 350.0f;
    int hits = 0;
    int deaths = 0;
    int revived = 0;
    scene.player->WasHited.Add([&] { ++hits; });
    scene.player->WasKilled.Add([&] { ++deaths; });
    scene.player->OnRevied.Add([&] { ++revived; });
    // From 350 health the first hit leaves 50, the second kills, and the third finds a dead player
    // and is ignored: two hits and one death.
    scene.player->Damaged(300.0f);
    scene.player->Damaged(100.0f);
    scene.player->Damaged(100.0f);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(deaths, 1);
    // WasSeted tells that a result stands and HasWon which one, so a loss reads true and false.
    EXPECT_TRUE(scene.manager->WasSeted());
    EXPECT_FALSE(scene.manager->HasWon());
    scene.test.Seconds(0.6);
    EXPECT_TRUE(scene.screens->LoseUI->ActiveSelf());

    // Reviving undoes the loss: the result is open again and the lose screen gives way to MainUI,
    // which this scene switched off at the beginning and no tap has turned on.
    scene.player->Revive();
    EXPECT_EQ(scene.player->CurentHealth, 200.0f);
    EXPECT_EQ(revived, 1);
    EXPECT_TRUE(scene.manager->IsPlaying);
    EXPECT_FALSE(scene.manager->WasSeted());
    EXPECT_FALSE(scene.screens->LoseUI->ActiveSelf());
    EXPECT_TRUE(scene.screens->MainUI->ActiveSelf());
}

TEST(GameFlow, TestModeAnnouncesALoadedLevelAfterOneSecond)
{
    // WaitingScene is not used here because it calls StartGameWaithing itself, and that is the
    // very notice TestMode has to deliver.
    testing_support::TestEngine test;
    testing_support::TempFolder data;
    test.engine.Statics<engine::Environment>().DataDir = data.Path();
    test.engine.CreateObject("Levels").AddComponent<LevelManager>();
    GameManager& manager = test.engine.CreateObject("Game").AddComponent<GameManager>();
    // Set before the first frame is stepped; the checks at 0.9 and 1.1 seconds then bracket the
    // one-second wait.
    manager.TestMode = true;
    test.Seconds(0.9);
    EXPECT_FALSE(manager.IsWaitingForTap());
    test.Seconds(0.2);
    EXPECT_TRUE(manager.IsWaitingForTap());
    EXPECT_TRUE(manager.IsPlaying);
}

/*
 * Checks the aids of the first levels: a marker on the first enemy's head and a hint, both present
 * while the game waits for a tap and gone once play starts. HintedGame runs the shipped game up to
 * that waiting state, so a test can look before tapping. The last test uses a small route scene
 * instead, to reach the cases where no marker is made.
 */
#include <gtest/gtest.h>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "game/flow/GameManager.h"
#include "game/route/RouteScene.h"
#include "game/settings/SetTutorialEnemy.h"
#include "game/settings/SetTutorialSpecialObject.h"
#include "game/settings/StartUITutorialDisable.h"
#include "game/shooting/SceneCamera.h"
#include "platform/app/Runner.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "support/ShippedGame.h"

namespace {

// The game as shipped, started on a level players see as number level.
struct HintedGame : testing_support::ShippedGame {
    // Runs frame by frame until the game waits for a tap, for 300 frames at most, which is five
    // seconds at 60 a second. It returns even if that state never comes, so a test has to assert
    // it. Five more frames give the aids time to appear.
    explicit HintedGame(int level) : ShippedGame(OnLevel(level))
    {
        for (int frame = 0; frame < 60 * 5 && !WaitingForTap(); ++frame)
            runner->RunFrames(1);
        runner->RunFrames(5);
    }

    // Static because its result feeds the base constructor, before this object exists.
    static engine::Options OnLevel(int level)
    {
        engine::Options options;
        options.Level = level;
        return options;
    }

    // No manager yet, as during loading, counts as not waiting.
    static bool WaitingForTap()
    {
        const game::GameManager* manager = game::GameManager::Instance();
        return manager && manager->IsWaitingForTap();
    }
    // The finger stays down for three frames and up for three more, so the game's updates see both
    // the press and the release.
    void TapToStart()
    {
        runner->GetEngine().GetInput().PressFinger(0, engine::Input::ScreenSize() * 0.5f);
        runner->RunFrames(3);
        runner->GetEngine().GetInput().ReleaseFinger(0);
        runner->RunFrames(3);
    }
};

}

TEST(TutorialHints, TheFirstLevelsMarkTheFirstEnemysHeadAndShowAHintUntilPlayStarts)
{
    for (int level : {1, 2}) {
        HintedGame game(level);
        ASSERT_TRUE(HintedGame::WaitingForTap()) << level;
        engine::Engine& engine = game.runner->GetEngine();
        const auto* marker = engine.FindComponent<game::SetTutorialEnemy>();
        ASSERT_NE(marker, nullptr) << level;
        ASSERT_TRUE(marker->CreatedPrefab) << "level " << level << " marks the head";
        const game::Enemy* first = engine.FindComponent<game::Enemy>();
        ASSERT_NE(first, nullptr);
        // As a child of the head, the marker follows it when the enemy moves.
        EXPECT_EQ(marker->CreatedPrefab->GetTransform().Parent(), &first->Parts->Head->GetTransform());
        const auto* hint = engine.FindComponent<game::SetTutorialSpecialObject>();
        ASSERT_TRUE(hint && hint->Object) << level;
        // The line is centred on its place, so a place off the middle of the picture pushes its end off screen.
        const float across = game::SceneCamera()->WorldToScreenPoint(hint->Object->GetTransform().Position()).x;
        // The allowance is a tenth of the screen's width: on a screen 1000 pixels wide, x must lie
        // between 400 and 600.
        EXPECT_NEAR(across / engine::Input::ScreenSize().x, 0.5f, 0.1f) << "level " << level << "'s hint stands mid-screen";
        ASSERT_NE(game::StartUITutorialDisable::Instance(), nullptr);
        EXPECT_TRUE(game::StartUITutorialDisable::Instance()->Object().ActiveInHierarchy());

        game.TapToStart();
        EXPECT_FALSE(HintedGame::WaitingForTap());
        // The marker and hint components outlive the start of play. Only the objects they created
        // are destroyed, which makes these references test false.
        EXPECT_FALSE(marker->CreatedPrefab) << "the marker goes when play starts";
        EXPECT_FALSE(hint->Object) << "so does the hint";
    }
    HintedGame later(3);
    EXPECT_EQ(later.runner->GetEngine().FindComponent<game::SetTutorialEnemy>(), nullptr) << "hints on the first levels only";
}

TEST(TutorialHints, NoMarkerWhenTheFirstObjectiveIsNoEnemyOrWhenNotWanted)
{
    for (bool wanted : {true, false}) {
        testing_support::RouteScene scene({0, 1, 1}, false);
        game::GameManager& manager = scene.test.engine.CreateObject("Game").AddComponent<game::GameManager>();
        scene.test.Frames(1);
        // Other code may already listen to this event, so only the growth from here on is credited
        // to the marker.
        const std::size_t before = manager.OnGameStarted.CodeListenerCount();
        auto& marker = scene.test.engine.CreateObject("Tutorial").AddComponent<game::SetTutorialEnemy>();
        marker.Prefab.Key = "hud/AimMarker";
        // Set before the next frame, when the component starts and decides whether to subscribe.
        // The prefab key is valid in both passes, so a missing marker cannot be blamed on it.
        marker.NeedToSet = wanted;
        scene.test.Frames(2);
        EXPECT_FALSE(marker.CreatedPrefab);
        EXPECT_EQ(manager.OnGameStarted.CodeListenerCount() - before, wanted ? 1u : 0u) << "nothing subscribed when not wanted";
    }
}

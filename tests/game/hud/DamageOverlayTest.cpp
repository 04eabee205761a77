/*
 * Checks how the damage overlay follows the player: silent until the level has loaded, then
 * flashing and tinting on hits, fading in an image on death and clearing it on a revive.
 * OverlayScene creates the level loader, the player and the overlay in that order and runs one
 * frame. Tests then call Loaded, which fires the load event and waits until the overlay listens,
 * before they hurt or revive the player and read the overlay's images.
 */
#include <gtest/gtest.h>

#include "game/flow/LevelManager.h"
#include "game/flow/Player.h"
#include "game/hud/DamageUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "support/TestEngine.h"

using namespace game;
using testing_support::TestEngine;

namespace {

// The shipped overlay over a player with 100 health, and the level loader that wakes it.
struct OverlayScene {
    OverlayScene()
    {
        levels = &test.engine.CreateObject("Levels").AddComponent<LevelManager>();
        engine::GameObject& holder = test.engine.CreateObject("Player");
        // Kept inactive while it is built, so the health of 100 is in place before the player
        // wakes.
        holder.SetActive(false);
        player = &holder.AddComponent<Player>();
        player->CurentHealth = 100.0f;
        holder.SetActive(true);
        engine::GameObject* root = test.assets->Instantiate("hud/DamageOverlay");
        overlay = root->GetComponent<DamageUI>();
        // Fast enough for the tint to reach its target within the two or three frames that the
        // tests wait.
        overlay->ChangeSpeed = 100.0f;
        test.Frames(1);
    }
    void Loaded()
    {
        levels->OnLoaded.Invoke();
        // Outlasts the 0.2 s that the overlay waits after the load event.
        test.Seconds(0.25);
    }
    bool Flashing() const { return overlay->anim->IsInState("Hit"); }

    TestEngine test{POPSHOT_CONTENT_DIR};
    LevelManager* levels = nullptr;
    Player* player = nullptr;
    DamageUI* overlay = nullptr;
};

}

TEST(DamageOverlay, FlashesOnHitsOnlyOnceTheLevelHasLoadedAndTintsByTheHealthLost)
{
    OverlayScene scene;
    scene.player->Damaged(10.0f);
    scene.test.Frames(2);
    EXPECT_FALSE(scene.Flashing()) << "no flash before the level has loaded plus 0.2 s";

    scene.Loaded();
    scene.Loaded();  // a reload in the same scene must not double the listeners
    EXPECT_EQ(scene.player->WasHited.Count(), 1u);
    scene.player->Damaged(50.0f);
    scene.test.Frames(2);
    EXPECT_TRUE(scene.Flashing());
    // The hit before loading did not flash but still cost health: 100 - 10 - 50 leaves 40, so 60
    // percent is lost and the alpha is 0.6.
    EXPECT_NEAR(scene.overlay->imgAnim->Alpha(), 0.6f, 1e-4f);
    scene.test.Seconds(1.0);
    EXPECT_FALSE(scene.Flashing()) << "the flash is short";
}

TEST(DamageOverlay, DeathFadesTheDeadImageInAlongItsCurveAndAReviveClearsIt)
{
    OverlayScene scene;
    scene.Loaded();
    scene.overlay->DeadAnimSpeed = 2.0f;
    scene.overlay->DeadAnimCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 0.8f);
    scene.player->Damaged(150.0f);
    EXPECT_FALSE(scene.overlay->anim->Object().ActiveSelf());
    EXPECT_TRUE(scene.overlay->DeadImg->Enabled());
    EXPECT_FALSE(scene.overlay->imgAnim->Enabled());
    // A quarter second at speed 2 is halfway along the curve, where the alpha is 0.4, the middle
    // of the accepted range.
    scene.test.Seconds(0.25);
    const float halfway = scene.overlay->DeadImg->Alpha();
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.6f);
    scene.test.Seconds(0.4);
    EXPECT_NEAR(scene.overlay->DeadImg->Alpha(), 0.8f, 0.03f) << "about half a second at speed 2";

    scene.player->Revive();
    EXPECT_TRUE(scene.overlay->anim->Object().ActiveSelf());
    EXPECT_FALSE(scene.overlay->DeadImg->Enabled());
    EXPECT_TRUE(scene.overlay->imgAnim->Enabled());
    EXPECT_FLOAT_EQ(scene.overlay->DeadImg->Alpha(), 0.0f);
    scene.test.Frames(3);
    // Revived to 200 of a 100 maximum: the tint shows the excess too.
    EXPECT_NEAR(scene.overlay->imgAnim->Alpha(), 1.0f, 1e-4f);
}

TEST(DamageOverlay, RemovedWithItsSceneItLeavesNoListenerOnThePlayer)
{
    OverlayScene scene;
    scene.Loaded();
    // Without this check the zero counts below would also pass for an overlay that had never
    // listened.
    ASSERT_EQ(scene.player->WasHited.Count(), 1u);
    scene.test.engine.Destroy(scene.overlay->Object());
    scene.test.Frames(1);
    EXPECT_EQ(scene.player->WasHited.Count(), 0u);
    EXPECT_EQ(scene.player->WasKilled.Count(), 0u);
    EXPECT_EQ(scene.player->OnRevied.Count(), 0u);
    // A listener left behind would now be called for an overlay that no longer exists.
    scene.player->Damaged(10.0f);
    scene.test.Frames(1);
}

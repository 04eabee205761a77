/*
 * Bursts an enemy's head and follows the camera's local position through the jolt, a pause and the
 * return to rest. The camera hangs under a holder, so the jolt is measured against its local rest
 * position and not against the world.
 */
#include <gtest/gtest.h>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartController.h"
#include "game/route/CameraShake.h"
#include "game/shooting/ShootingScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace game;

// A burst jolts the camera for a moment, a pause holds the jolt, and the camera ends exactly where it rested.
TEST(CameraShake, ABurstJoltsTheCameraWhichThenReturnsToItsExactRestPlacement)
{
    shooting_test::Scene scene(false);
    engine::GameObject& holder = scene.engine.CreateObject("Rider");
    holder.GetTransform().SetPosition({0.3f, 0.0f, -1.0f});
    engine::GameObject& cameraObject = scene.engine.CreateObject("Camera");
    cameraObject.GetTransform().SetParent(&holder.GetTransform());
    const glm::vec3 rest(0.1f, 2.4f, -2.0f);
    cameraObject.GetTransform().SetLocalPosition(rest);
    CameraShake& shake = cameraObject.AddComponent<CameraShake>();
    engine::GameObject& spot = scene.engine.CreateObject("Spot");
    spot.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    Enemy& enemy = *scene.assets->Instantiate("enemies/Grunt", &spot.GetTransform())->GetComponent<Enemy>();
    scene.Seconds(0.5);
    EXPECT_EQ(cameraObject.GetTransform().LocalPosition(), rest) << "no jolt before a burst";

    // Destroying the head directly sets off the burst without a dart. The camera's component
    // reacts by itself, with no call from the test.
    static_cast<EnemyPartController&>(*enemy.Parts).Head->DeadPart(false);
    scene.Frames(2);
    ASSERT_TRUE(shake.IsShaking());
    const glm::vec3 jolted = cameraObject.GetTransform().LocalPosition();
    EXPECT_NE(jolted, rest);
    EXPECT_LT(glm::length(jolted - rest), shake.Amplitude * 2.0f) << "a small jolt";

    // With time scaled to zero, thirty frames pass but no game time does, so the offset must stay
    // exactly the same. The scale goes back to 1 before the next wait, or the jolt would never run
    // out.
    engine::Time::SetTimeScale(0.0f);
    scene.Frames(30);
    EXPECT_EQ(cameraObject.GetTransform().LocalPosition(), jolted) << "a pause holds the jolt";
    engine::Time::SetTimeScale(1.0f);

    scene.Seconds(shake.Duration + 0.1);
    EXPECT_FALSE(shake.IsShaking());
    // Compared exactly, because any error left after a jolt would add up over many bursts.
    EXPECT_EQ(cameraObject.GetTransform().LocalPosition(), rest);
}

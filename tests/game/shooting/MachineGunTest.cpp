/*
 * Drives the machine gun through the input model and checks its rate of fire, its aim and its
 * removal. The scene applies the shipped gun record to the player's rig, which puts the
 * machine-gun mode in force; a held finger then fires and turns the rig. Shots are counted by the
 * base scene's listener on the controller.
 */
#include <gtest/gtest.h>

#include "game/shooting/MachineGunLogic.h"
#include "game/shooting/ShootingLogicMachineGun.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "game/shooting/ShootingScene.h"
#include "platform/core/Time.h"

namespace {

// The shooter holding the machine gun, fed by the shipped gun record.
struct GunScene : shooting_test::Scene {
    GunScene()
    {
        record = assets->Data<game::SyringaSkinData>("shooting/skins/MachineGun");
        game::SyringeSkinSetter::Instance()->Set(*controller, *record);
        Frames(2);
        // The cast gives null when another mode is in force, so a test must check gun before using
        // it.
        gun = dynamic_cast<game::ShootingLogicMachineGun*>(controller->ActoalShooting.Get());
    }

    // Darts fired while a finger is held for that many seconds of real time.
    int FiredOver(double realSeconds)
    {
        // The throw counter runs for the whole life of the scene, so the result is a difference.
        const int before = throws;
        engine.GetInput().PressFinger(0, Centre());
        Seconds(realSeconds);
        engine.GetInput().ReleaseFinger(0);
        Frames(2);
        return throws - before;
    }

    engine::Ref<game::SyringaSkinData> record;
    game::ShootingLogicMachineGun* gun = nullptr;
};

}

TEST(MachineGun, FiresAtItsRealTimeRateAlsoInSlowMotionAndNotWhileFrozen)
{
    GunScene scene;
    ASSERT_NE(scene.gun, nullptr);
    ASSERT_TRUE(scene.gun->MachinegunObject);
    const float delay = scene.gun->MachinegunObject->ShootDelay;
    ASSERT_FLOAT_EQ(delay, 0.1f);
    struct Case {
        float scale;
        int low, high;
    };
    // At 0.1 s a shot, one real second gives about ten darts, with one either way for frame
    // timing. A gun on scaled time would fire only about two at 0.2.
    for (const Case& c : {Case{1.0f, 9, 11}, Case{0.2f, 9, 11}, Case{0.0f, 0, 0}}) {
        engine::Time::SetTimeScale(c.scale);
        const int fired = scene.FiredOver(1.0);
        EXPECT_GE(fired, c.low) << c.scale;
        EXPECT_LE(fired, c.high) << c.scale;
    }
}

TEST(MachineGun, HeldItTurnsToTheFingerLiftedItSwingsBackAndAThrowRecordRemovesTheGun)
{
    GunScene scene;
    engine::Transform& rig = scene.gun->GetTransform();
    const glm::quat rest = rig.LocalRotation();
    scene.engine.GetInput().PressFinger(0, scene.Centre() + glm::vec2(120.0f, 0.0f));
    scene.Frames(20);
    EXPECT_TRUE(scene.gun->Presed());
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared; below 0.9999 means a turn of more than about 1.6 degrees.
    EXPECT_LT(glm::abs(glm::dot(rig.LocalRotation(), rest)), 0.9999f);
    scene.engine.GetInput().ReleaseFinger(0);
    scene.Frames(120);
    EXPECT_FALSE(scene.gun->Presed());
    EXPECT_NEAR(glm::abs(glm::dot(rig.LocalRotation(), rest)), 1.0f, 1e-3f);

    // This reference turns false once the gun object is gone, while the mode component that held
    // it stays and can still be asked for IsActive.
    engine::Ref<game::MachineGunLogic> gun = scene.gun->MachinegunObject;
    game::SyringeSkinSetter::Instance()->Set(*scene.controller, *scene.assets->Data<game::SyringaSkinData>("shooting/skins/Syringe"));
    scene.Frames(2);
    EXPECT_FALSE(gun);
    EXPECT_FALSE(scene.gun->IsActive);
    EXPECT_NE(scene.Waiting(), nullptr);
}

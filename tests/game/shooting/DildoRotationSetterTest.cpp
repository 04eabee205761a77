/*
 * Checks that a prop with two probe points turns its forward axis away from the surface behind
 * them, and keeps its rotation when the probes find nothing. Both cases build a scene without the
 * hands rig, put a wall behind the prop and let frames run. The two scenes differ only in the
 * wall's layer, so the layer decides whether the prop turns.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/shooting/DildoRotationSetter.h"
#include "platform/core/Log.h"
#include "game/shooting/ShootingScene.h"

using namespace game;
using shooting_test::Scene;

namespace {

struct Prop {
    explicit Prop(Scene& scene)
    {
        engine::GameObject& object = scene.engine.CreateObject("Prop");
        object.GetTransform().SetPosition({0.3f, 1.0f, 0.6f});
        object.GetTransform().SetEulerAngles({0, 25, 0});
        setter = &object.AddComponent<DildoRotationSetter>();
        // In the prop's space the points land at (-0.2, 0.2, 0) and (0.2, 0.6, 0), so they differ
        // in height as well as in side.
        for (float side : {-0.2f, 0.2f}) {
            engine::GameObject& point = scene.engine.CreateObject("Point", &object.GetTransform());
            point.GetTransform().SetLocalPosition({side, 0.4f + side, 0});
            (side < 0 ? setter->FirstPoint : setter->SecondPoint) = &point.GetTransform();
        }
    }
    DildoRotationSetter* setter = nullptr;
};

}

TEST(DildoRotationSetter, TurnsAwayFromTheSurfaceBehindBothProbes)
{
    Scene scene(false);
    scene.Block("Wall", {0, 1, -0.1f}, {4, 4, 0.2f}, "NoCollision");
    Prop prop(scene);
    engine::Transform& transform = prop.setter->GetTransform();
    const glm::vec3 first = prop.setter->FirstPoint->Position();
    const glm::vec3 second = prop.setter->SecondPoint->Position();
    // The probes run back along the prop's forward axis to the wall's face at z = 0.
    const glm::vec3 back = -transform.Forward();
    // Moving t along back changes z by t * back.z, so z reaches 0 at t = first.z / -back.z.
    const glm::vec3 hitFirst = first + back * (first.z / -back.z);
    const glm::vec3 hitSecond = second + back * (second.z / -back.z);
    const glm::vec3 away = glm::normalize(transform.Position() - (hitFirst + hitSecond) * 0.5f);

    // Without this the check after the frame could pass on a prop that already faced away.
    ASSERT_LT(glm::dot(transform.Forward(), away), 0.95f);

    engine::LogCapture log;
    scene.Frames(1);
    EXPECT_GT(glm::dot(transform.Forward(), away), 0.999f);
    EXPECT_TRUE(log.Contains("Seted"));
}

TEST(DildoRotationSetter, LeavesThePropAloneWhenAProbeFindsNothing)
{
    Scene scene(false);
    scene.Block("Wall", {0, 1, -0.1f}, {4, 4, 0.2f}, "Default");  // not injectable: probes ignore it
    Prop prop(scene);
    const glm::quat before = prop.setter->GetTransform().Rotation();
    engine::LogCapture log;
    scene.Frames(2);
    EXPECT_EQ(prop.setter->GetTransform().Rotation(), before);
    EXPECT_FALSE(log.Contains("Seted"));
}

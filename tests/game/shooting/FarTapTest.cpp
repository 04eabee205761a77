#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/DamagiablePart.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "game/finales/BallonBase.h"
#include "game/route/Boat.h"
#include "platform/physics/Collider.h"
#include "game/shooting/ShootingScene.h"

using namespace game;
using shooting_test::Scene;

namespace {

// Far past the throw's fixed aim distance, as the last arenas and finale fields stand.
constexpr float kFarMetres = 25.0f;

// The middle of the shape a finger sees on an object: its first collider's centre in the world.
glm::vec3 MiddleOf(const engine::GameObject& object)
{
    const engine::Collider* collider = object.GetComponentInChildren<engine::Collider>();
    return collider ? collider->GetTransform().TransformPoint(collider->ShapeCenter()) : object.GetTransform().Position();
}

// A target of the shipped content placed far ahead of the player's camera: where a finger goes to
// tap it, and whether the dart thrown got it.
struct FarTarget {
    glm::vec3 Tap{0.0f};
    std::function<bool(const Bulet& dart)> Hit;
};

struct FarCase {
    const char* Name;
    std::function<FarTarget(Scene&)> Place;
};

FarTarget PlaceHead(Scene& scene)
{
    engine::GameObject& spot = scene.engine.CreateObject("Spot");
    spot.GetTransform().SetPosition({0.0f, 0.0f, kFarMetres});
    Enemy* enemy = scene.assets->Instantiate("enemies/Grunt", &spot.GetTransform())->GetComponent<Enemy>();
    scene.Frames(2);
    const engine::Transform& zone = enemy->Parts->Head->Parts.front()->GetTransform();
    return {MiddleOf(zone.Owner()), [&zone](const Bulet& dart) { return dart.GetTransform().Parent() == &zone; }};
}

FarTarget PlaceBalloon(Scene& scene)
{
    BallonBase* balloon = scene.assets->Instantiate("finales/Balloon")->GetComponent<BallonBase>();
    balloon->GetTransform().SetPosition({1.5f, 3.0f, kFarMetres});
    // A popped balloon goes soon after: its pop is counted as it comes.
    auto pops = std::make_shared<int>(0);
    balloon->Killed.AddListener([pops] { ++*pops; });
    scene.Frames(1);
    return {MiddleOf(balloon->Object()), [pops](const Bulet&) { return *pops == 1; }};
}

FarTarget PlaceBoat(Scene& scene)
{
    Boat* boat = scene.assets->Instantiate("route/Boat")->GetComponent<Boat>();
    boat->GetTransform().SetPosition({-1.0f, 0.0f, kFarMetres});
    boat->SetDamagiable();
    scene.Frames(1);
    // The flat hull's middle, whatever the boat carries for the aiming ray.
    return {boat->GetTransform().Position() + glm::vec3(0.0f, 0.1f, 0.0f), [boat](const Bulet&) { return boat->IsInflated(); }};
}

}

class FarTap : public ::testing::TestWithParam<FarCase> {};

// A player taps what they see, however far: the shipped hands aim the dart at what the tap's
// camera ray finds first on the injectable layer, not at a point a fixed distance along the ray.
TEST_P(FarTap, ARealDartThrownByATapOnTheTargetHitsIt)
{
    Scene scene;
    const FarTarget target = GetParam().Place(scene);
    const glm::vec3 screen = scene.camera->WorldToScreenPoint(target.Tap);
    ASSERT_GT(screen.z, kFarMetres - 2.0f) << "the target stands far ahead, in view";

    engine::Ref<Bulet> dart(scene.ThrowFrom({screen.x, screen.y}));
    ASSERT_TRUE(dart);
    scene.Seconds(3.0);
    ASSERT_TRUE(dart) << "a dart lives on for seconds after its throw";
    EXPECT_TRUE(target.Hit(*dart));
}

// A finger is seldom on the middle: a tap off the centre of a far head, still on it, must inject it
// too, although such a dart only grazes the head and is pushed aside by the touch.
TEST(FarTapOffCentre, ATapOnAFarHeadAwayFromItsMiddleStillInjectsIt)
{
    const float kHeadRadius = 0.17f;
    for (const glm::vec3 side : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0)}) {
        for (const float share : {0.4f, 0.6f, 0.75f}) {
            Scene scene;
            const FarTarget head = PlaceHead(scene);
            const glm::vec3 screen = scene.camera->WorldToScreenPoint(head.Tap + side * (kHeadRadius * share));
            engine::Ref<Bulet> dart(scene.ThrowFrom({screen.x, screen.y}));
            ASSERT_TRUE(dart);
            scene.Seconds(3.0);
            ASSERT_TRUE(dart);
            EXPECT_TRUE(head.Hit(*dart)) << "a tap " << share << " of the head's radius along (" << side.x << ", " << side.y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedHands, FarTap,
                         ::testing::Values(FarCase{"Head", PlaceHead}, FarCase{"Balloon", PlaceBalloon}, FarCase{"Boat", PlaceBoat}),
                         [](const auto& info) { return std::string(info.param.Name); });

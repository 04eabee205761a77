/*
 * Lets small scenes run and checks which contact and trigger hooks are called, which pairs may
 * collide, and what happens when a hook removes the things that touch. Bodies are placed, the
 * scene is stepped for a time, and the outcome is read mostly from HookLog entries or from where
 * the bodies ended up. A ball that lands stops at a known height while one that passes through is
 * far below, so wide limits are enough to tell the two apart.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestScene.h"

using namespace engine;
using physics_test::HookLog;
using physics_test::Scene;

TEST(Contacts, EnterHookSeesTheOtherColliderRelativeVelocityAndContactPoint)
{
    Scene scene;
    GameObject& ground = scene.Ground();
    auto& groundLog = ground.AddComponent<HookLog>();
    GameObject& ball = scene.Ball("Ball", {0.0f, 0.5f + 1.25f, 0.0f});
    auto& ballLog = ball.AddComponent<HookLog>();
    // From 1.25 m it meets the ground at about 5 m/s.
    scene.Seconds(1.5);
    ASSERT_EQ(ballLog.Count("Enter"), 1);
    // Points into the log's vector, which may move when a new entry is added, so hit isn't used
    // after the later steps. The count checked above means First doesn't return null here.
    const HookLog::Entry& hit = *ballLog.First("Enter");
    EXPECT_EQ(hit.Other, "Ground");
    EXPECT_EQ(hit.Contact.Other, ground.GetComponent<BoxCollider>());
    EXPECT_EQ(hit.Contact.OtherBody, nullptr);
    // The value is the other's velocity minus one's own: the ground's 0 minus the ball's -5 gives
    // +5, and seen from the ground it is -5. With gravity of 9.81, a fall of 1.25 m gives the
    // square root of 2 * 9.81 * 1.25, about 4.95 m/s.
    EXPECT_NEAR(hit.Contact.RelativeVelocity.y, 5.0f, 0.25f);
    EXPECT_NEAR(hit.Contact.RelativeVelocity.x, 0.0f, 1e-4f);
    ASSERT_FALSE(hit.Contact.Contacts.empty());
    EXPECT_NEAR(hit.Contact.FirstContact().Point.y, 0.0f, 0.05f);
    EXPECT_NEAR(hit.Contact.FirstContact().Normal.y, 1.0f, 1e-3f);
    // The ground hears the same contact from its side, once, while the ball rests on it.
    ASSERT_EQ(groundLog.Count("Enter"), 1);
    EXPECT_EQ(groundLog.First("Enter")->Contact.OtherBody, ball.GetComponent<Rigidbody>());
    EXPECT_NEAR(groundLog.First("Enter")->Contact.RelativeVelocity.y, -5.0f, 0.25f);
    EXPECT_EQ(ballLog.Count("Exit"), 0);
    ball.GetComponent<Rigidbody>()->AddForce({0.0f, 8.0f, 0.0f}, ForceMode::VelocityChange);
    scene.Steps(10);
    EXPECT_EQ(ballLog.Count("Exit"), 1);
}

TEST(Contacts, ChildColliderHooksReachTheBodysObjectToo)
{
    Scene scene;
    scene.Ground();
    GameObject& body = scene.engine.CreateObject("Body");
    body.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    body.AddComponent<Rigidbody>();
    auto& bodyLog = body.AddComponent<HookLog>();
    GameObject& foot = scene.engine.CreateObject("Foot", &body.GetTransform());
    // The body has no collider of its own; the child's sphere is its only shape, so both logs must
    // hear of the one landing.
    foot.AddComponent<SphereCollider>().Radius = 0.25f;
    auto& footLog = foot.AddComponent<HookLog>();
    scene.Seconds(1.0);
    EXPECT_EQ(bodyLog.Count("Enter"), 1);
    EXPECT_EQ(footLog.Count("Enter"), 1);
}

TEST(Triggers, KinematicRiderPassesThroughOnce)
{
    Scene scene;
    GameObject& gate = scene.Block("Gate", {5.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 3.0f});
    gate.GetComponent<BoxCollider>()->IsTrigger = true;
    auto& gateLog = gate.AddComponent<HookLog>();
    GameObject& rider = scene.Ball("Rider", {0.0f, 0.0f, 0.0f}, 0.5f, true);
    auto& riderLog = rider.AddComponent<HookLog>();
    // The rider goes 12 m in moves of 0.1 m. It overlaps the gate, which spans x 4.5 to 5.5, while
    // its centre is between 4 and 6, and then leaves for good.
    for (int frame = 0; frame < 120; ++frame) {
        rider.GetTransform().Translate({0.1f, 0.0f, 0.0f});
        scene.Frames(1);
    }
    EXPECT_EQ(gateLog.Count("TriggerEnter"), 1);
    EXPECT_EQ(gateLog.Count("TriggerExit"), 1);
    EXPECT_GT(gateLog.Count("TriggerStay"), 3);
    EXPECT_EQ(riderLog.Count("TriggerEnter"), 1);
    EXPECT_EQ(riderLog.First("TriggerEnter")->Other, "Gate");
    EXPECT_EQ(gateLog.Count("Enter"), 0);
}

TEST(Contacts, IgnoredPairsPassThroughEachOther)
{
    Scene scene;
    GameObject& floor = scene.Ground();
    GameObject& ghost = scene.Ball("Ghost", {0.0f, 2.0f, 0.0f});
    GameObject& solid = scene.Ball("Solid", {3.0f, 2.0f, 0.0f});
    Physics::IgnoreCollision(*ghost.GetComponent<Collider>(), *floor.GetComponent<Collider>());
    auto& log = ghost.AddComponent<HookLog>();
    scene.Seconds(1.5);
    EXPECT_LT(ghost.GetTransform().Position().y, -2.0f);
    EXPECT_NEAR(solid.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_EQ(log.Count("Enter"), 0);
    // Asked with the pair the other way round from the call above: the order of the two doesn't
    // matter.
    EXPECT_TRUE(scene.World().IsIgnoring(*floor.GetComponent<Collider>(), *ghost.GetComponent<Collider>()));
}

TEST(Contacts, IgnoringAPairAlreadyInContactLetsGo)
{
    Scene scene;
    GameObject& floor = scene.Ground();
    GameObject& ball = scene.Ball("Ball", {0.0f, 0.6f, 0.0f});
    scene.Seconds(1.0);
    ASSERT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.03f);
    // The contact with the floor already exists, so blocking new ones isn't enough; the resting
    // ball must start to fall again.
    Physics::IgnoreCollision(*ball.GetComponent<Collider>(), *floor.GetComponent<Collider>());
    scene.Seconds(1.0);
    EXPECT_LT(ball.GetTransform().Position().y, -1.0f);
}

TEST(Contacts, LayerMatrixFromTheLayersFile)
{
    Scene scene;
    const nlohmann::json layers = nlohmann::json::parse(R"({
        "layers": {"Default": 0, "Ghosts": 14, "Walls": 15},
        "collisionMatrix": {"ignore": [["Ghosts", "Walls"], ["Nobody", "Walls"], ["UI", "*"]]}
    })");
    // "Nobody" and "UI" have no number in "layers"; their rows must not disturb the pairs checked
    // below, nor stop the first row from working.
    scene.World().LoadCollisionMatrix(layers);
    EXPECT_FALSE(scene.World().LayersCollide(14, 15));
    EXPECT_FALSE(scene.World().LayersCollide(15, 14));
    EXPECT_TRUE(scene.World().LayersCollide(14, 0));
    EXPECT_TRUE(scene.World().LayersCollide(15, 15));
    scene.Block("Wall", {0.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 4.0f}, 15);
    GameObject& ghost = scene.Ball("Ghost", {-1.0f, 2.0f, 0.0f});
    ghost.SetLayer(14);
    GameObject& ball = scene.Ball("Ball", {1.0f, 2.0f, 0.0f});
    scene.Seconds(1.5);
    EXPECT_LT(ghost.GetTransform().Position().y, -2.0f);
    // The wall's top is at 0.5, so a ball of radius 0.5 rests with its centre at 1.0.
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.03f);
}

TEST(Contacts, ShippedLayersFileKeepsTheInterfaceOutOfPhysics)
{
    Scene scene(POPSHOT_CONTENT_DIR);
    std::vector<ContentError> errors;
    ASSERT_TRUE(scene.assets->LoadLayers(errors));
    scene.Steps(1);
    EXPECT_EQ(Physics::NameToLayer("NoCollision"), 9);
    EXPECT_FALSE(scene.World().LayersCollide(5, 0));
    EXPECT_FALSE(scene.World().LayersCollide(5, 9));
    EXPECT_TRUE(scene.World().LayersCollide(9, 0));
    EXPECT_TRUE(scene.World().LayersCollide(12, 0));
}

// Removes things from inside its own contact hook.
class Vanish : public Component {
public:
    enum class Mode { DestroyObject, DisableCollider, DisableBody, DestroyOther };
    Mode What = Mode::DestroyObject;
    int Calls = 0;
    void OnCollisionEnter(const Collision& collision) override
    {
        ++Calls;
        switch (What) {
        case Mode::DestroyObject: GetEngine().Destroy(Object()); break;
        case Mode::DisableCollider: GetComponent<Collider>()->SetEnabled(false); break;
        case Mode::DisableBody: GetComponent<Rigidbody>()->SetEnabled(false); break;
        case Mode::DestroyOther:
            // Done first, while the other collider surely still exists; destroying its object
            // comes last.
            collision.Other->SetEnabled(false);
            GetEngine().Destroy(*collision.OtherObject);
            break;
        }
    }
};

TEST(Contacts, RemovingBodiesInsideContactHooksIsSafe)
{
    Scene scene;
    scene.Ground();
    std::vector<GameObject*> balls;
    for (Vanish::Mode mode : {Vanish::Mode::DestroyObject, Vanish::Mode::DisableCollider, Vanish::Mode::DisableBody,
                              Vanish::Mode::DestroyOther}) {
        // The balls are 2 m apart and start at one height, so they land together and the last
        // one's removal of the ground doesn't keep the others from landing.
        GameObject& ball = scene.Ball("Ball", {2.0f * static_cast<float>(balls.size()), 1.0f, 0.0f});
        ball.AddComponent<Vanish>().What = mode;
        balls.push_back(&ball);
    }
    // Two balls meeting at once, each removing itself in its hook.
    GameObject& left = scene.Ball("Left", {-5.0f, 3.0f, 0.0f});
    GameObject& right = scene.Ball("Right", {-4.0f, 3.0f, 0.0f});
    left.AddComponent<Vanish>();
    right.AddComponent<Vanish>();
    left.GetComponent<Rigidbody>()->UseGravity = false;
    right.GetComponent<Rigidbody>()->UseGravity = false;
    left.GetComponent<Rigidbody>()->SetVelocity({2.0f, 0.0f, 0.0f});
    right.GetComponent<Rigidbody>()->SetVelocity({-2.0f, 0.0f, 0.0f});
    // The raw pointer balls[0] can't be used once its object is destroyed, so a Ref is kept, which
    // equals nullptr when the object is gone.
    const Ref<GameObject> gone = balls[0];
    scene.Seconds(2.0);
    EXPECT_EQ(gone, nullptr);
    EXPECT_EQ(scene.engine.Find("Left"), nullptr);
    EXPECT_EQ(scene.engine.Find("Right"), nullptr);
    // A collider switched off falls through; a body switched off stays put as a static collider.
    EXPECT_LT(balls[1]->GetTransform().Position().y, -3.0f);
    EXPECT_EQ(balls[1]->GetComponent<Vanish>()->Calls, 1);
    EXPECT_NEAR(balls[2]->GetTransform().Position().y, 0.5f, 0.1f);
    EXPECT_EQ(balls[2]->GetComponent<Vanish>()->Calls, 1);
    // The ground went with the last ball's hook: everything left falls.
    EXPECT_EQ(scene.engine.Find("Ground"), nullptr);
    EXPECT_LT(balls[3]->GetTransform().Position().y, -3.0f);
    // Nothing is checked after this: the world only has to keep stepping without what was removed.
    scene.Seconds(1.0);
}

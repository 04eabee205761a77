/*
 * Builds small scenes on a shared physics test scene, advances them by fixed steps or seconds, and
 * compares where bodies end up with values worked out by hand. Most tests set up a body first,
 * then step the world, then read its transform, velocity or joint. The fixed step is 0.02 s, so
 * Steps(50) is one second and Steps(25) half a second. Each test makes its own scene, so no bodies
 * carry over from one to the next. Tolerances are tight where the motion is plain arithmetic and
 * looser where contacts or joints have to settle.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestScene.h"
#include "platform/physics/Joint.h"

using namespace engine;
using physics_test::Scene;

TEST(Rigidbody, DroppedSphereComesToRestOnABox)
{
    Scene scene;
    scene.Ground();
    GameObject& ball = scene.Ball("Ball", {0.0f, 3.0f, 0.0f});
    // The fall of 2.5 m takes about 0.7 s, which leaves over three seconds for the bounce to die
    // out before the velocity is checked.
    scene.Seconds(4.0);
    const glm::vec3 at = ball.GetTransform().Position();
    // The ground's top lies at y = 0, so the centre of a resting ball stands one radius, 0.5,
    // above it.
    EXPECT_NEAR(at.y, 0.5f, 0.03f);
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_LT(glm::length(ball.GetComponent<Rigidbody>()->Velocity()), 0.05f);
}

TEST(Rigidbody, LaunchedBodyFollowsTheBallisticArc)
{
    Scene scene;
    GameObject& dart = scene.Ball("Dart", {0.0f, 10.0f, 0.0f}, 0.05f);
    auto& body = *dart.GetComponent<Rigidbody>();
    // Set before the impulse, so the push and the launch velocity computed below rest on the same
    // mass.
    body.Mass = 0.5f;
    const glm::vec3 impulse{2.0f, 3.0f, 1.0f};
    body.AddForce(impulse, ForceMode::Impulse);
    // An impulse changes velocity by impulse / mass: {2, 3, 1} / 0.5 gives {4, 6, 2} m/s.
    const glm::vec3 launch = impulse / body.Mass;
    scene.Steps(50);
    const float t = 1.0f;
    // After one second the exact curve is at x = 4, y = 10 + 6 - 4.905 = 11.095, z = 2.
    const glm::vec3 expected = glm::vec3(0.0f, 10.0f, 0.0f) + launch * t + glm::vec3(0.0f, -9.81f, 0.0f) * (0.5f * t * t);
    const glm::vec3 at = dart.GetTransform().Position();
    // The fixed step integrates semi-implicitly: it falls g·dt·t/2 ahead of the exact curve.
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.z, expected.z, 1e-3f);
    // The lag is 9.81 * 0.02 * 0.5 = 0.098 m, so about 10.997 is expected. The tolerance of 0.01
    // is a tenth of that lag, so a change of integrator or step length fails here.
    EXPECT_NEAR(at.y, expected.y - 9.81f * 0.02f * t * 0.5f, 0.01f);
    // Velocity has no such lag: fifty steps of gravity add up to the exact 9.81, and 6 - 9.81 =
    // -3.81.
    EXPECT_NEAR(body.Velocity().y, launch.y - 9.81f * t, 0.01f);
}

TEST(Rigidbody, KinematicBodyFollowsItsObjectUntilReleased)
{
    Scene scene;
    GameObject& ball = scene.Ball("Ball", {0.0f, 5.0f, 0.0f}, 0.5f, true);
    scene.Steps(10);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 5.0f);
    // While the body is kinematic the transform leads: the object is moved here and the body has
    // to be found at the new place after the next steps.
    ball.GetTransform().SetPosition({1.0f, 6.0f, 0.0f});
    scene.Steps(2);
    EXPECT_FLOAT_EQ(ball.GetComponent<Rigidbody>()->Position().x, 1.0f);
    ball.GetComponent<Rigidbody>()->IsKinematic = false;
    scene.Steps(10);
    // Ten steps are 0.2 s, in which a released body falls about 0.22 m, from 6.0 to roughly 5.78.
    // The bound of 5.9 also shows that it started from the moved position.
    EXPECT_LT(ball.GetTransform().Position().y, 5.9f);
}

TEST(Rigidbody, GravitySwitchAndFrozenAxesHold)
{
    Scene scene;
    GameObject& floating = scene.Ball("Floating", {0.0f, 5.0f, 0.0f});
    floating.GetComponent<Rigidbody>()->UseGravity = false;
    GameObject& rail = scene.Ball("Rail", {3.0f, 5.0f, 0.0f});
    // Gravity stays on for this ball, so it is the frozen Y axis alone that keeps it at height 5.
    rail.GetComponent<Rigidbody>()->Constraints = kFreezePositionY | kFreezeRotation;
    rail.GetComponent<Rigidbody>()->AddForce({1.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    scene.Steps(25);
    EXPECT_FLOAT_EQ(floating.GetTransform().Position().y, 5.0f);
    EXPECT_FLOAT_EQ(rail.GetTransform().Position().y, 5.0f);
    // 1 m/s for 25 steps of 0.02 s is 0.5 m, from x = 3 to 3.5; a freeze on Y must not slow the
    // free X axis.
    EXPECT_NEAR(rail.GetTransform().Position().x, 3.5f, 0.01f);
}

TEST(Rigidbody, ForceAtAnOffCentrePointSpinsTheBody)
{
    Scene scene;
    GameObject& box = scene.engine.CreateObject("Box");
    box.AddComponent<BoxCollider>();
    auto& body = box.AddComponent<Rigidbody>();
    body.UseGravity = false;
    // The turning effect is arm × push: (0.5, 0, 0) × (0, 0, 1) = (0, -0.5, 0), hence the negative
    // spin about y expected below. No step runs before the checks, so the impulse has to show in
    // both velocities at once.
    body.AddForceAtPosition({0.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 0.0f}, ForceMode::Impulse);
    EXPECT_GT(body.Velocity().z, 0.9f);
    EXPECT_LT(body.AngularVelocity().y, -0.5f);
}

TEST(Rigidbody, ChildCollidersShapeTheParentsBody)
{
    Scene scene;
    scene.Ground();
    GameObject& cart = scene.engine.CreateObject("Cart");
    cart.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    // The body exists before any wheel does, so colliders added to children later still have to
    // find their way into it.
    cart.AddComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {
        GameObject& wheel = scene.engine.CreateObject("Wheel", &cart.GetTransform());
        wheel.GetTransform().SetLocalPosition({x, -0.5f, 0.0f});
        wheel.AddComponent<BoxCollider>().Size = glm::vec3(0.5f);
    }
    scene.Seconds(3.0);
    // The wheels, half a metre below the cart's origin and 0.5 m tall, stand on the ground.
    EXPECT_NEAR(cart.GetTransform().Position().y, 0.75f, 0.03f);
    // The ground and the cart: the wheels add shapes to the cart's body and make no bodies of
    // their own.
    EXPECT_EQ(scene.World().BodyCount(), 2);
    EXPECT_EQ(cart.GetTransform().Child(0)->Owner().GetComponent<BoxCollider>()->AttachedRigidbody(), cart.GetComponent<Rigidbody>());
}

TEST(Rigidbody, SameInputsGiveTheSameTrajectory)
{
    // Each run builds a whole new scene, so any state leaking from one to the next, or any order
    // that depends on addresses, can show up as a difference.
    const auto run = [] {
        Scene scene;
        scene.Ground();
        std::vector<GameObject*> balls;
        // Balls are 1.1 m apart in height and 1 m across, so none overlap at the start; the small
        // sideways offsets make the pile topple and collide in many ways.
        for (int i = 0; i < 12; ++i)
            balls.push_back(&scene.Ball("Ball", {0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)}, 0.5f));
        balls[0]->GetComponent<Rigidbody>()->AddForce({3.0f, 0.0f, 1.0f}, ForceMode::Impulse);
        std::vector<glm::vec3> path;
        for (int frame = 0; frame < 180; ++frame) {
            scene.Frames(1);
            for (GameObject* ball : balls)
                path.push_back(ball->GetTransform().Position());
        }
        return path;
    };
    const std::vector<glm::vec3> first = run();
    const std::vector<glm::vec3> second = run();
    ASSERT_EQ(first.size(), second.size());
    // Compared exactly, without tolerance. Samples run ball by ball within a frame, so sample i is
    // ball i % 12 in frame i / 12: sample 30 is ball 6 in frame 2.
    for (std::size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "diverged at sample " << i;
}

TEST(Joint, KindsHoldTheirBodiesAsMade)
{
    Scene scene;
    GameObject& anchor = scene.engine.CreateObject("Anchor");
    anchor.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    anchor.AddComponent<BoxCollider>().Size = glm::vec3(0.2f);
    anchor.AddComponent<Rigidbody>().IsKinematic = true;
    struct Case {
        JointType type;
        float x;
    };
    std::vector<GameObject*> hanging;
    for (const Case& kind : {Case{JointType::Fixed, 0.0f}, Case{JointType::Hinge, 3.0f}, Case{JointType::ConeTwist, 6.0f}}) {
        GameObject& bob = scene.Ball("Bob", {kind.x + 1.0f, 5.0f, 0.0f}, 0.2f);
        Joint& joint = bob.AddComponent<Joint>();
        joint.Type = kind.type;
        joint.Axis = {0.0f, 0.0f, 1.0f};
        // The anchor is in the ball's own space: one metre to its left, which puts the joint's
        // point at (kind.x, 5, 0).
        joint.Anchor = {-1.0f, 0.0f, 0.0f};
        // The fixed joint ties its ball to the kinematic anchor; the other two name no body and
        // are expected to hang from a fixed point in the world.
        if (kind.type == JointType::Fixed)
            joint.ConnectedBody = anchor.GetComponent<Rigidbody>();
        hanging.push_back(&bob);
    }
    scene.Seconds(3.0);
    EXPECT_EQ(scene.World().JointCount(), 3);
    // Fixed: stays where it was made. Hinge and cone-twist: swing on a 1 m arm round their anchors.
    // Bullet's joints give a little: a light ball on a 1 m arm sags about 0.1 m.
    EXPECT_NEAR(hanging[0]->GetTransform().Position().y, 5.0f, 0.15f);
    EXPECT_NEAR(hanging[0]->GetTransform().Position().x, 1.0f, 0.02f);
    for (int i = 1; i < 3; ++i) {
        // Matches the x of 3 and 6 given to the hinge and the cone-twist in the cases above.
        const glm::vec3 pivot{3.0f * i, 5.0f, 0.0f};
        EXPECT_NEAR(glm::distance(hanging[i]->GetTransform().Position(), pivot), 1.0f, 0.06f) << i;
        EXPECT_LT(hanging[i]->GetTransform().Position().y, 4.9f) << i;
    }
    // A hinge about z lets the ball move in the x-y plane only. The cone-twist may leave that
    // plane, so it is not checked here.
    EXPECT_NEAR(hanging[1]->GetTransform().Position().z, 0.0f, 0.01f);
    hanging[0]->GetComponent<Joint>()->SetEnabled(false);
    scene.Steps(25);
    // Half a second of free fall is about 1.3 m, which takes the ball from near 5 to below 4 once
    // its disabled joint lets go.
    EXPECT_LT(hanging[0]->GetTransform().Position().y, 4.0f);
}

TEST(Physics, TemplatesDeclareBodiesCollidersAndJoints)
{
    Scene scene(POPSHOT_CONTENT_DIR);
    const nlohmann::json node = nlohmann::json::parse(R"({
        "name": "Crate", "position": [0, 3, 0],
        "components": [
            {"type": "Rigidbody", "Mass": 2.5, "UseGravity": true},
            {"type": "BoxCollider", "Size": [1, 1, 1], "IsTrigger": false},
            {"type": "Joint", "Type": "Hinge", "Axis": [0, 0, 1], "UseLimits": true, "LowLimit": -10, "HighLimit": 10}
        ]
    })");
    std::vector<ContentError> errors;
    GameObject* crate = scene.assets->Instantiate(node, "crate.json", nullptr, &errors);
    for (const ContentError& error : errors)
        ADD_FAILURE() << error.ToString();
    ASSERT_NE(crate, nullptr);
    EXPECT_FLOAT_EQ(crate->GetComponent<Rigidbody>()->Mass, 2.5f);
    EXPECT_EQ(crate->GetComponent<Joint>()->Type, JointType::Hinge);
    // Connection and attachment are read after a few steps, when the world has had a chance to
    // build the body and joint from the template's values.
    scene.Steps(5);
    EXPECT_TRUE(crate->GetComponent<Joint>()->IsConnected());
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->AttachedRigidbody(), crate->GetComponent<Rigidbody>());
}

/*
 * Casts rays and tests spheres against small scenes, and compares the objects found, their order
 * and their distances with positions worked out by hand. Colliders come mostly from the Scene
 * builders, on layers chosen so that masks can include some and leave out others. Several queries
 * run with no frame after the scene was built, so new colliders must be found at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/PhysicsTestScene.h"

using namespace engine;
using physics_test::Scene;

namespace {

// Three walls along +x, on layers 0, 9 and 12, one metre thick.
struct Corridor : Scene {
    Corridor()
    {
        // GetMask looks layers up by name, so the names are set before a test asks for them.
        engine.Layers().SetName(9, "NoCollision");
        engine.Layers().SetName(12, "DartIgnore");
        // Each wall's near face is half a metre before its centre: 1.5, 4.5 and 7.5.
        Block("Near", {2.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 2.0f}, 0);
        Block("Middle", {5.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 2.0f}, 9);
        Block("Far", {8.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 2.0f}, 12);
    }
};

}

TEST(Queries, RaycastRespectsLayerMasksAndDistance)
{
    Corridor scene;
    struct Case {
        LayerMask mask;
        float distance;
        // Null means that no hit is expected, and the distance below is then not read.
        const char* expected;
        float at;
    };
    const Case cases[] = {
        {kAllLayers, kInfiniteDistance, "Near", 1.5f},
        {Physics::GetMask({"NoCollision"}), kInfiniteDistance, "Middle", 4.5f},
        {Physics::GetMask({"NoCollision", "DartIgnore"}), kInfiniteDistance, "Middle", 4.5f},
        {Physics::GetMask({"DartIgnore"}), 100.0f, "Far", 7.5f},
        {Physics::GetMask({"NoCollision"}), 4.4f, nullptr, 0.0f},
        {Physics::GetMask({"NoCollision"}), 4.6f, "Middle", 4.5f},
        {Physics::GetMask({"Nothing"}), kInfiniteDistance, nullptr, 0.0f},
    };
    for (const Case& each : cases) {
        RaycastHit hit;
        // The direction has length 3, yet distances must come out in metres: 1.5 for the near
        // wall, not 0.5. The limits 4.4 and 4.6 lie on either side of the middle wall's 4.5.
        const bool found = Physics::Raycast({0.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, each.distance, each.mask, hit);
        ASSERT_EQ(found, each.expected != nullptr) << each.mask << " " << each.distance;
        if (!found)
            continue;
        EXPECT_EQ(hit.Object->Name(), each.expected);
        EXPECT_EQ(hit.HitCollider, hit.Object->GetComponent<Collider>());
        EXPECT_NEAR(hit.Distance, each.at, 1e-3f);
        EXPECT_NEAR(hit.Point.x, each.at, 1e-3f);
        EXPECT_NEAR(hit.Normal.x, -1.0f, 1e-3f);
    }
    RaycastHit none;
    // A zero direction points nowhere and must give no hit.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 10.0f, kAllLayers, none));
}

TEST(Queries, RaycastAllListsEveryHitNearestFirst)
{
    Corridor scene;
    std::vector<RaycastHit> hits = Physics::RaycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].Object->Name(), "Near");
    EXPECT_EQ(hits[1].Object->Name(), "Middle");
    EXPECT_EQ(hits[2].Object->Name(), "Far");
    // Six metres reach the faces at 1.5 and 4.5 but not 7.5. The inverted mask in the next check
    // leaves out the middle wall instead.
    EXPECT_EQ(Physics::RaycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 6.0f).size(), 2u);
    EXPECT_EQ(Physics::RaycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, kInfiniteDistance, ~Physics::GetMask({"NoCollision"})).size(), 2u);
}

TEST(Queries, RaysFindCompoundChildrenAndTriggers)
{
    Scene scene;
    GameObject& body = scene.engine.CreateObject("Body");
    body.AddComponent<Rigidbody>().IsKinematic = true;
    GameObject& head = scene.engine.CreateObject("Head", &body.GetTransform());
    head.SetLayer(9);
    head.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    head.AddComponent<SphereCollider>().Radius = 0.3f;
    GameObject& chest = scene.engine.CreateObject("Chest", &body.GetTransform());
    chest.AddComponent<BoxCollider>();
    GameObject& zone = scene.Block("Zone", {0.0f, 0.0f, -5.0f}, glm::vec3(1.0f));
    zone.GetComponent<BoxCollider>()->IsTrigger = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 2.0f, 5.0f}, {0.0f, 0.0f, -1.0f}, hit));
    // The hit names the child that holds the collider, while Body is the Rigidbody on its parent.
    EXPECT_EQ(hit.Object, &head);
    EXPECT_EQ(hit.Body, body.GetComponent<Rigidbody>());
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -1.0f}, hit));
    EXPECT_EQ(hit.Object, &chest);
    // Only the head is on layer 9: a ray through the chest misses on that mask.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, -1.0f}, 100.0f, Physics::MaskOf(9), hit));
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.Object, &zone);
    // The last argument, false, leaves out triggers, so the ray goes through the zone and reaches
    // the chest behind it.
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}, 100.0f, kAllLayers, hit, false));
    EXPECT_EQ(hit.Object, &chest);
}

TEST(Queries, OverlapSphereFindsWhatReachesIntoIt)
{
    Scene scene;
    scene.engine.Layers().SetName(9, "NoCollision");
    scene.Ball("Inside", {1.0f, 0.0f, 0.0f}, 0.5f);
    // Its nearest point is 3.4 - 0.5 = 2.9 from the centre, inside the radius of 3; for the next
    // ball it is 3.1.
    scene.Ball("Edge", {0.0f, 0.0f, 3.4f}, 0.5f);
    scene.Ball("Outside", {0.0f, 0.0f, 3.6f}, 0.5f);
    scene.Block("Zone", {-2.0f, 0.0f, 0.0f}, glm::vec3(1.0f), 9);
    const auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> result;
        for (Collider* collider : found)
            result.push_back(collider->Object().Name());
        std::sort(result.begin(), result.end());
        return result;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 3.0f)), (std::vector<std::string>{"Edge", "Inside", "Zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 3.0f, Physics::GetMask({"NoCollision"}))),
              (std::vector<std::string>{"Zone"}));
    EXPECT_TRUE(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 0.2f).empty());
    // Bodies that moved are found where they are now.
    scene.Seconds(2.0);
    // The balls have fallen well out of reach by now. The zone has no body and is still there, but
    // on layer 9, which this mask leaves out.
    EXPECT_TRUE(names(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 3.0f, Physics::MaskOf(0))).empty());
}

TEST(Queries, DisabledAndRemovedCollidersAreNotFound)
{
    Scene scene;
    GameObject& off = scene.Block("Off", {0.0f, 0.0f, 3.0f}, glm::vec3(1.0f));
    GameObject& gone = scene.Block("Gone", {0.0f, 0.0f, 6.0f}, glm::vec3(1.0f));
    GameObject& back = scene.Block("Back", {0.0f, 0.0f, 9.0f}, glm::vec3(1.0f));
    off.GetComponent<Collider>()->SetEnabled(false);
    scene.engine.Destroy(gone);
    // Gives the engine a frame to carry out Destroy; the gone reference isn't used after it.
    scene.Frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.Object, &back);
    // A collider needs both itself and its object switched on: enabled on an inactive object it
    // isn't found, and it is found again as soon as the object is active.
    off.SetActive(false);
    off.GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(Physics::RaycastAll({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}).size(), 1u);
    off.SetActive(true);
    EXPECT_EQ(Physics::RaycastAll({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}).size(), 2u);
}

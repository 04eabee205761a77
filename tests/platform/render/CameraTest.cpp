/*
 * Checks the camera's mapping between world and screen, and which camera counts as the main one.
 * World points are projected to pixels with depth in z, then taken back as points and as rays, and
 * the results must agree. The screen is fixed at 540 × 960, so its centre is (270, 480).
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/Camera.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Sets the screen size first, because pixel results depend on it. The camera belongs to the test's
// engine, so the reference holds only as long as that does.
Camera& MakeCamera(testing_support::TestEngine& test, glm::vec3 position, glm::vec3 euler)
{
    test.engine.GetInput().SetScreenSize({540.0f, 960.0f});
    GameObject& object = test.engine.CreateObject("Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(euler);
    return object.AddComponent<Camera>();
}

void ExpectCameraNear(const glm::vec3& a, const glm::vec3& b, float tolerance)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}

TEST(Camera, LooksAlongPlusZWithRightAndUpOnScreen)
{
    testing_support::TestEngine test;
    Camera& camera = MakeCamera(test, {0, 0, 0}, {0, 0, 0});
    const glm::vec3 ahead = camera.WorldToScreenPoint({0, 0, 10});
    ExpectCameraNear(ahead, {270.0f, 480.0f, 10.0f}, 1e-3f);
    // Screen pixels start bottom-left: right of the view is larger x, above is larger y.
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 10}).x, 270.0f);
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 10}).y, 480.0f);
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -10}).z, 0.0f) << "behind the camera";
    // The vertical field of view spans the screen's height.
    const float edge = std::tan(glm::radians(30.0f)) * 10.0f;
    // Half of a 60° field of view is 30°, and tan 30° * 10 = 5.77: a point that high, ten units
    // ahead, lands on the top edge.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, edge, 10}).y, 960.0f, 1e-2f);

    const Ray centre = camera.ScreenPointToRay({270.0f, 480.0f});
    ExpectCameraNear(centre.Direction, {0, 0, 1}, 1e-5f);
}

TEST(Camera, ScreenPointsAndRaysRoundTrip)
{
    testing_support::TestEngine test;
    // Moved and turned about two axes, so a swapped axis or a wrong rotation order cannot cancel
    // out.
    Camera& camera = MakeCamera(test, {3, 6, -8}, {25, -30, 0});
    const glm::vec3 points[] = {{0, 0, 0}, {2.5f, 1.0f, 4.0f}, {-3.0f, 0.2f, 10.0f}, {1.0f, 4.0f, -2.0f}};
    for (const glm::vec3& world : points) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        // The round trip is meant for points in front of the camera, so a badly chosen point stops
        // the test here.
        ASSERT_GT(screen.z, 0.0f);
        ExpectCameraNear(camera.ScreenToWorldPoint(screen), world, 1e-3f);
        // The ray through that pixel passes through the point.
        const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        // The dot product is the distance along the ray only because the direction has unit
        // length, which is checked below.
        const float along = glm::dot(world - ray.Origin, ray.Direction);
        ExpectCameraNear(ray.GetPoint(along), world, 1e-3f);
        EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f);
    }
}

TEST(Camera, MainPrefersTheCameraTaggedMainCamera)
{
    testing_support::TestEngine test;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& other = MakeCamera(test, {}, {});
    // Without a tagged camera, an untagged one serves.
    EXPECT_EQ(Camera::Main(), &other);
    Camera& main = MakeCamera(test, {}, {});
    main.Object().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &main);
    main.Object().SetActive(false);
    // The tag counts only while its object is active; otherwise the choice falls back to the other
    // camera.
    EXPECT_EQ(Camera::Main(), &other);
}

/*
 * Converts between world space and the screen for a perspective camera, and picks the camera to
 * treat as the main one. World points go through the view and projection matrices to 0..1 viewport
 * coordinates and then to pixels; ScreenToWorldPoint runs the same mapping backwards with
 * trigonometry, and rays are built from it. The third coordinate is the distance along the forward
 * axis throughout, not a depth-buffer value.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/reflect/Registry.h"

namespace engine {

// Disabled cameras are skipped even when tagged. The first enabled one is only remembered, since a
// tagged camera may come later in the list.
Camera* Camera::Main()
{
    if (!Engine::HasCurrent())
        return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : Engine::Current().FindComponents<Camera>()) {
        if (!camera->Enabled())
            continue;
        if (camera->Object().Tag() == "MainCamera")
            return camera;
        if (!first)
            first = camera;
    }
    return first;
}

// At least one pixel each way, so that Aspect and the conversions never divide by zero, even for
// an empty screen.
glm::vec2 Camera::PixelSize() const
{
    const glm::vec2 size = GetEngine().GetInput().Screen();
    return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

float Camera::Aspect() const
{
    const glm::vec2 size = PixelSize();
    return size.x / size.y;
}

glm::mat4 Camera::ViewMatrix() const
{
    const Transform& transform = GetTransform();
    const glm::vec3 eye = transform.Position();
    return glm::lookAtLH(eye, eye + transform.Forward(), transform.Up());
}

glm::mat4 Camera::ProjectionMatrix() const
{
    // The near plane stays above zero and the far plane beyond it; otherwise the matrix would
    // divide by zero or turn the depth range round.
    const float nearPlane = std::max(NearClipPlane, 1e-4f);
    const float farPlane = std::max(FarClipPlane, nearPlane + 1e-3f);
    // Left-handed to match ViewMatrix, with depth from -1 to 1 as OpenGL clips it. The angle stays
    // short of 0 and 180 degrees, where the tangent breaks down.
    return glm::perspectiveLH_NO(glm::radians(glm::clamp(FieldOfView, 1.0f, 179.0f)), Aspect(), nearPlane, farPlane);
}

// Takes two points under the same pixel, one unit of depth apart, and joins them. The ray
// therefore starts at the near clip distance, not at the eye.
Ray Camera::ScreenPointToRay(const glm::vec2& screen) const
{
    const glm::vec3 nearPoint = ScreenToWorldPoint({screen, NearClipPlane});
    const glm::vec3 farPoint = ScreenToWorldPoint({screen, NearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    const glm::vec3 viewport = WorldToViewportPoint(world);
    const glm::vec2 size = PixelSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const
{
    const glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * eye;
    // For this projection w equals the distance in front of the eye, so a point level with the
    // camera would divide by zero. Behind the camera w is negative and x and y come out mirrored;
    // check that z is positive before using them.
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, eye.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const
{
    // Eye space is left-handed with +Z forward, so a point at distance z in front has eye.z = z.
    const glm::vec2 size = PixelSize();
    // Pixels to -1..1: on a screen 800 wide, x 0 gives -1, 400 gives 0 and 800 gives 1.
    const glm::vec2 ndc{screen.x / size.x * 2.0f - 1.0f, screen.y / size.y * 2.0f - 1.0f};
    // Must use the same clamp as ProjectionMatrix, or the two directions disagree. At 60 degrees
    // this is about 0.577, so at distance 10 the top edge lies 5.77 units above the centre.
    const float halfHeight = std::tan(glm::radians(glm::clamp(FieldOfView, 1.0f, 179.0f)) * 0.5f);
    const glm::vec3 eye{ndc.x * halfHeight * Aspect() * screen.z, ndc.y * halfHeight * screen.z, screen.z};
    return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(eye, 1.0f));
}

void Camera::Register(Registry& registry)
{
    registry.Component<Camera>("Camera")
        .Field("FieldOfView", &Camera::FieldOfView)
        .Field("NearClipPlane", &Camera::NearClipPlane)
        .Field("FarClipPlane", &Camera::FarClipPlane)
        .Field("Depth", &Camera::Depth)
        .Field("BackgroundColor", &Camera::BackgroundColor)
        .Field("CullingMask", &Camera::CullingMask);
}

}

#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ray.h"

namespace engine {

class Registry;

// A perspective view of the scene. Looks along its transform's +Z with +Y up and +X right;
// screen points are pixels with the origin bottom-left, sized like the input's screen.
class Camera : public Component {
public:
    float FieldOfView = 60.0f;  // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    // Cameras draw in increasing depth order.
    float Depth = 0.0f;
    // Used when the camera has no sky gradient.
    Color BackgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    int CullingMask = -1;

    // The camera tagged "MainCamera", else the first active camera; null when there is none.
    static Camera* Main();

    glm::vec2 PixelSize() const;
    float Aspect() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // The ray from the camera through a screen pixel.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // x, y: screen pixels; z: distance in front of the camera along its forward axis.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // 0..1 across the screen instead of pixels.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;

    static void Register(Registry& registry);
};

}

#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Registry;
class Transform;

// Steers its object (usually a camera) after the frame's updates: it keeps FollowOffset from
// Follow and turns to look at LookAt. Either target may be missing; a removed one is let go.
class VirtualCamera : public Component {
public:
    Ref<Transform> Follow;
    Ref<Transform> LookAt;
    // World-space offset from the followed object.
    glm::vec3 FollowOffset{0.0f, 0.6f, -2.0f};
    // How fast it closes on the wanted placement, per second; 0 snaps.
    float Damping = 0.0f;

    void LateUpdate() override;

    static void Register(Registry& registry);
};

}

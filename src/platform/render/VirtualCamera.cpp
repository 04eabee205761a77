/*
 * Moves and turns the object towards its two targets, position first, then rotation, each by the
 * same per-frame share of the way left.
 */
#include "platform/render/VirtualCamera.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace engine {

void VirtualCamera::LateUpdate()
{
    Transform& transform = GetTransform();
    // With Damping 5 and a 0.02 s frame, 0.1 of the gap closes; the clamp stops a long frame from
    // overshooting.
    const float blend = Damping <= 0.0f ? 1.0f : std::clamp(Damping * Time::DeltaTime(), 0.0f, 1.0f);
    if (Follow) {
        const glm::vec3 wanted = Follow->Position() + FollowOffset;
        transform.SetPosition(transform.Position() + (wanted - transform.Position()) * blend);
    }
    if (LookAt) {
        const glm::vec3 towards = LookAt->Position() - transform.Position();
        // Nearer than about 1e-5 there is no usable direction, so the rotation stays.
        if (glm::dot(towards, towards) > 1e-10f)
            transform.SetRotation(glm::slerp(transform.Rotation(), LookRotation(towards), blend));
    }
}

void VirtualCamera::Register(Registry& registry)
{
    registry.Component<VirtualCamera>("VirtualCamera")
        .Field("Follow", &VirtualCamera::Follow)
        .Field("LookAt", &VirtualCamera::LookAt)
        .Field("FollowOffset", &VirtualCamera::FollowOffset)
        .Field("Damping", &VirtualCamera::Damping);
}

}

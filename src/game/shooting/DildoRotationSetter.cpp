/*
 * Turns its object each frame to face away from the surface found behind two anchors. Both rays
 * must hit, otherwise the previous rotation stays.
 */
#include "game/shooting/DildoRotationSetter.h"

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Registry.h"

namespace game {

namespace {

constexpr float kProbeLength = 1.0f;

bool ProbeBehind(const engine::Transform& point, glm::vec3& hitPoint)
{
    engine::RaycastHit hit;
    // The ray runs against the anchor's forward axis, so a surface in front of the anchor, or more
    // than one unit behind it, is not found.
    if (!engine::Physics::Raycast(point.Position(), -point.Forward(), kProbeLength,
                                  engine::Physics::GetMask({"NoCollision"}), hit))
        return false;
    hitPoint = hit.Point;
    return true;
}

}

void DildoRotationSetter::Update()
{
    if (!FirstPoint || !SecondPoint)
        return;
    glm::vec3 first;
    glm::vec3 second;
    if (!ProbeBehind(*FirstPoint, first) || !ProbeBehind(*SecondPoint, second))
        return;
    engine::Transform& transform = GetTransform();
    const glm::vec3 away = transform.Position() - (first + second) * 0.5f;
    const float length = glm::length(away);
    // Hits at (0, 0, 0) and (2, 0, 0) with the object at (1, 0, 3) give away = (0, 0, 3), hence
    // direction (0, 0, 1). An object on the midpoint has no direction to normalise and takes the
    // identity rotation.
    transform.SetRotation(length < 0.00001f ? glm::quat(1, 0, 0, 0) : engine::LookRotation(away / length));
    engine::Log::Error("Seted");
}

void DildoRotationSetter::Register(engine::Registry& registry)
{
    registry.Component<DildoRotationSetter>("DildoRotationSetter")
        .Field("FirstPoint", &DildoRotationSetter::FirstPoint)
        .Field("SecondPoint", &DildoRotationSetter::SecondPoint);
}

}

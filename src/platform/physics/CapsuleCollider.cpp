/*
 * Builds a Bullet capsule along one of three axes from the scaled radius and height, and registers
 * the fields by name.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/physics/PhysicsInternals.h"
#include "platform/reflect/Registry.h"

namespace engine {

std::unique_ptr<ColliderShape> CapsuleCollider::BuildShape(const glm::vec3& scale, bool) const
{
    // Any Direction outside 0 to 2 is pulled to the nearest axis, which keeps the indexing of
    // scale in range.
    const int axis = std::clamp(Direction, 0, 2);
    // The cross-section must stay round, so the larger of the two other scales applies to both.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Radius 0.5 and Height 2 at scale 1 leave a straight part of 1. Height 1 with radius 1 would
    // give -1, so it becomes 0 and the shape is a sphere.
    const float radius = std::max(std::abs(Radius) * across, 1e-3f);
    // Height counts the caps; Bullet's counts only the straight part between them.
    const float straight = std::max(std::abs(Height) * scale[axis] - 2.0f * radius, 0.0f);
    auto shape = std::make_unique<ColliderShape>();
    if (axis == 0)
        shape->Shape = std::make_unique<btCapsuleShapeX>(radius, straight);
    else if (axis == 1)
        shape->Shape = std::make_unique<btCapsuleShape>(radius, straight);
    else
        shape->Shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
    return shape;
}

void CapsuleCollider::Register(Registry& registry)
{
    registry.Component<CapsuleCollider>("CapsuleCollider")
        .Inherits<Collider>()
        .Field("Center", &CapsuleCollider::Center)
        .Field("Radius", &CapsuleCollider::Radius)
        .Field("Height", &CapsuleCollider::Height)
        .Field("Direction", &CapsuleCollider::Direction);
}

}

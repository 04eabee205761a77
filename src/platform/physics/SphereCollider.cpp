/*
 * Builds the Bullet sphere for a collider and registers its fields.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/PhysicsInternals.h"
#include "platform/reflect/Registry.h"

namespace engine {

std::unique_ptr<ColliderShape> SphereCollider::BuildShape(const glm::vec3& scale, bool) const
{
    auto shape = std::make_unique<ColliderShape>();
    // A sphere cannot stretch per axis: Radius 0.5 at scale (1, 3, 2) gives 1.5. The floor of 1e-3
    // keeps a zero radius from making an empty shape.
    const float largest = std::max({scale.x, scale.y, scale.z});
    shape->Shape = std::make_unique<btSphereShape>(std::max(std::abs(Radius) * largest, 1e-3f));
    return shape;
}

void SphereCollider::Register(Registry& registry)
{
    registry.Component<SphereCollider>("SphereCollider")
        .Inherits<Collider>()
        .Field("Center", &SphereCollider::Center)
        .Field("Radius", &SphereCollider::Radius);
}

}

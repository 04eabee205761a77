/*
 * Builds a Bullet box from the scaled Size and registers the editable fields by name.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/PhysicsInternals.h"
#include "platform/reflect/Registry.h"

namespace engine {

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(const glm::vec3& scale, bool) const
{
    auto shape = std::make_unique<ColliderShape>();
    // Bullet takes half extents: Size 2 at scale 3 gives 3. The lower bound keeps a flat box from
    // having zero thickness.
    shape->Shape = std::make_unique<btBoxShape>(ToBt(glm::max(glm::abs(Size * scale) * 0.5f, glm::vec3(1e-3f))));
    return shape;
}

void BoxCollider::Register(Registry& registry)
{
    registry.Component<BoxCollider>("BoxCollider")
        .Inherits<Collider>()
        .Field("Center", &BoxCollider::Center)
        .Field("Size", &BoxCollider::Size);
}

}

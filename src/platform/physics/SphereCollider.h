#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class Registry;

// A sphere of Radius around Center; scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    glm::vec3 Center{0.0f};
    float Radius = 0.5f;

    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& scale, bool convexOnly) const override;
    glm::vec3 ShapeCenter() const override { return Center; }
    ShapeKey Key() const override { return {Center.x, Center.y, Center.z, Radius}; }

    static void Register(Registry& registry);
};

}

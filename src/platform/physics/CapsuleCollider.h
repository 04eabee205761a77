#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class Registry;

// A capsule of Radius and total Height along the axis Direction (0 = x, 1 = y, 2 = z), around Center.
class CapsuleCollider : public Collider {
public:
    glm::vec3 Center{0.0f};
    float Radius = 0.5f;
    float Height = 2.0f;
    int Direction = 1;

    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& scale, bool convexOnly) const override;
    glm::vec3 ShapeCenter() const override { return Center; }
    ShapeKey Key() const override { return {Center.x, Center.y, Center.z, Radius, Height, static_cast<float>(Direction)}; }

    static void Register(Registry& registry);
};

}

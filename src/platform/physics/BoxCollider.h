#pragma once
#include "platform/physics/Collider.h"

namespace engine {

class Registry;

// An axis-aligned box in the object's frame, Size across, around Center.
class BoxCollider : public Collider {
public:
    glm::vec3 Center{0.0f};
    glm::vec3 Size{1.0f};

    std::unique_ptr<ColliderShape> BuildShape(const glm::vec3& scale, bool convexOnly) const override;
    glm::vec3 ShapeCenter() const override { return Center; }
    ShapeKey Key() const override { return {Center.x, Center.y, Center.z, Size.x, Size.y, Size.z}; }

    static void Register(Registry& registry);
};

}

/*
 * Aims at the shape centre, in world space, of the body's first collider on the NoCollision layer,
 * or at the body's own position when it has none, and passes the velocity on unchanged.
 */
#include "game/qa/BotTarget.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace game {

BotTarget BotTarget::On(const engine::GameObject& body, const glm::vec3& velocity)
{
    const int hitLayer = engine::Physics::NameToLayer("NoCollision");
    glm::vec3 point = body.GetTransform().Position();
    for (const engine::Collider* collider : body.GetComponentsInChildren<engine::Collider>()) {
        if (collider->Object().Layer() != hitLayer)
            continue;
        point = collider->GetTransform().TransformPoint(collider->ShapeCenter());
        break;
    }
    return {point, &body, velocity};
}

}

/*
 * Acts on each collider that stays in the beam's trigger, one call per collider and physics step.
 * Actived gates everything, the pull reaches bodies on any layer, and damage and part deaths
 * follow only for the hit layer. UfoFlay's sequence switches Actived and then Killing on.
 */
#include "game/powerups/UfoDamager.h"

#include <glm/geometric.hpp>

#include "game/enemies/CharacterPartController.h"
#include "game/hazards/Blast.h"
#include "game/shooting/IDamagiable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

// The hit-volume layer ("NoCollision"), by number as the beam has always addressed it.
constexpr int kBeamHitLayer = 9;
constexpr float kBeamDamagePerStep = 100.0f;

}

void UfoDamager::OnTriggerStay(engine::Collider& other)
{
    if (!Actived)
        return;
    engine::GameObject& object = other.Object();
    if (engine::Rigidbody* body = object.GetComponent<engine::Rigidbody>(); body && AttractPoint) {
        const glm::vec3 towards = AttractPoint->GetTransform().Position() - object.GetTransform().Position();
        const float distance = glm::length(towards);
        // Dividing by the distance makes the pull equally strong at any range: an offset of (0, 3,
        // 4) has length 5 and gives (0, 12, 16) at force 20. The check above avoids dividing by
        // zero at the point itself.
        if (distance >= 1e-5f)
            body->AddForce(towards / distance * AttractForce, engine::ForceMode::Acceleration);
    }
    if (object.Layer() != kBeamHitLayer)
        return;
    // A fixed amount per step, not scaled by time: five steps inside deal 500.
    if (IDamagiable* taker = object.GetComponent<IDamagiable>())
        taker->DamageSimple(kBeamDamagePerStep);
    if (Killing)
        if (CharacterPartController* part = Blast::PartOf(object))
            part->DeadPart(true);
}

void UfoDamager::Register(engine::Registry& registry)
{
    registry.Component<UfoDamager>("UfoDamager")
        .Field("AttractPoint", &UfoDamager::AttractPoint)
        .Field("AttractForce", &UfoDamager::AttractForce)
        .Field("Actived", &UfoDamager::Actived)
        .Field("Killing", &UfoDamager::Killing);
}

}

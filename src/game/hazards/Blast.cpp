#include "game/hazards/Blast.h"

#include <vector>

#include <glm/geometric.hpp>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/DamagiablePart.h"
#include "game/hazards/DestructableUmflabile.h"
#include "game/hud/FeedbackText.h"
#include "game/shooting/IDamagiable.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace game {
namespace {

constexpr float kBlastCoincident = 1e-5f;

// What one sphere overlap found, as weak handles: a burst or pop on the way can deactivate or remove
// what a later entry points at, and a nested blast (a rocket shot down) can run in between. Whether
// each was on the hit-volume layer is noted as found, so the harm sees what a query of that layer
// alone would have seen.
struct BlastTarget {
    engine::Ref<engine::GameObject> object;
    bool hitVolume = false;
};

std::vector<BlastTarget> BlastTargets(const glm::vec3& centre, float radius)
{
    const int hitLayer = engine::Physics::NameToLayer("NoCollision");
    const std::vector<engine::Collider*> found = engine::Physics::OverlapSphere(centre, radius, engine::kAllLayers);
    std::vector<BlastTarget> targets;
    targets.reserve(found.size());
    for (engine::Collider* collider : found)
        targets.push_back({&collider->Object(), collider->Object().Layer() == hitLayer});
    return targets;
}

// Each collider's own body, away from the centre; the same impulse at any distance.
void PushBlastTargets(const std::vector<BlastTarget>& targets, const glm::vec3& centre, float force)
{
    for (const BlastTarget& target : targets) {
        engine::Rigidbody* body = target.object ? target.object->GetComponent<engine::Rigidbody>() : nullptr;
        if (!body)
            continue;
        const glm::vec3 away = target.object->GetTransform().Position() - centre;
        const float distance = glm::length(away);
        const glm::vec3 direction = distance < kBlastCoincident ? glm::vec3(0.0f) : away / distance;
        body->AddForce(direction * force, engine::ForceMode::Impulse);
    }
}

}

CharacterPartController* Blast::PartOf(engine::GameObject& object)
{
    if (CharacterPartController* part = object.GetComponent<CharacterPartController>())
        return part;
    const DamagiablePart* zone = object.GetComponent<DamagiablePart>();
    return zone ? zone->chars.Get() : nullptr;
}

// One overlap serves both passes: the pushes only act at the next physics step, so nothing has moved
// in between.
void Blast::Explode(const glm::vec3& centre, const BlastSettings& settings)
{
    const std::vector<BlastTarget> targets = BlastTargets(centre, settings.Radius);
    // A blast that pushes nothing (a dynamite balloon's) leaves resting bodies at rest.
    if (settings.AddingForce != 0.0f)
        PushBlastTargets(targets, centre, settings.AddingForce);
    for (const BlastTarget& hit : targets) {
        const engine::Ref<engine::GameObject>& target = hit.object;
        if (!hit.hitVolume || !target || target->IsDestroyed())
            continue;
        if (CharacterPartController* part = PartOf(*target))
            part->DeadPart(true);
        if (!target)
            continue;
        if (DestructableUmflabile* inflatable = target->GetComponent<DestructableUmflabile>())
            inflatable->Babum();
        if (!settings.DealDamageToIdamagiable || !target)
            continue;
        if (IDamagiable* taker = target->GetComponent<IDamagiable>())
            taker->DamageSimple(settings.DamageDeal);
    }
}

void Blast::GoOff(engine::Component& source, const BlastSettings& settings, engine::GameObject* effect, bool feedback)
{
    Explode(source.GetTransform().Position(), settings);
    if (feedback)
        PlayFeedback();
    ShowEffect(effect);
    source.GetEngine().Destroy(source.Object());
}

void Blast::ShowEffect(engine::GameObject* effect)
{
    if (!effect)
        return;
    effect->SetActive(true);
    effect->GetTransform().SetParent(nullptr, true);
}

void Blast::PlayFeedback()
{
    if (FeedbackText* feedback = FeedbackText::Instance())
        feedback->PlayBabum();
}

}

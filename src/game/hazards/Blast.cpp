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

// The hit objects are taken as weak handles first: a burst or pop on the way can deactivate or remove
// what a later entry points at, and a nested blast (a rocket shot down) can run in between.
std::vector<engine::Ref<engine::GameObject>> BlastTargets(const glm::vec3& centre, float radius, engine::LayerMask mask)
{
    std::vector<engine::Ref<engine::GameObject>> targets;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius, mask))
        targets.emplace_back(&collider->Object());
    return targets;
}

}

CharacterPartController* Blast::PartOf(engine::GameObject& object)
{
    if (CharacterPartController* part = object.GetComponent<CharacterPartController>())
        return part;
    const DamagiablePart* zone = object.GetComponent<DamagiablePart>();
    return zone ? zone->chars.Get() : nullptr;
}

void Blast::Push(const glm::vec3& centre, float radius, float force)
{
    for (const engine::Ref<engine::GameObject>& target : BlastTargets(centre, radius, engine::kAllLayers)) {
        engine::Rigidbody* body = target ? target->GetComponent<engine::Rigidbody>() : nullptr;
        if (!body)
            continue;
        const glm::vec3 away = target->GetTransform().Position() - centre;
        const float distance = glm::length(away);
        const glm::vec3 direction = distance < kBlastCoincident ? glm::vec3(0.0f) : away / distance;
        body->AddForce(direction * force, engine::ForceMode::Impulse);
    }
}

void Blast::Explode(const glm::vec3& centre, const BlastSettings& settings)
{
    Push(centre, settings.Radius, settings.AddingForce);
    const engine::LayerMask hitVolumes = engine::Physics::GetMask({"NoCollision"});
    for (const engine::Ref<engine::GameObject>& target : BlastTargets(centre, settings.Radius, hitVolumes)) {
        if (!target || target->IsDestroyed())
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

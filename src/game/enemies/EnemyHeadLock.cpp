/*
 * Shows an enemy's condition through one material slot. Set gathers the parts below this object
 * and listens to them: a limb hit leads to OnHited, while a hit on the head or body, or the death
 * of the whole set, leads to OnDeaded. The look moves from default to damaged to dead and does not
 * go back through these events.
 */
#include "game/enemies/EnemyHeadLock.h"

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/EnemyPartController.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void EnemyHeadLock::Set()
{
    // Parts are appended to what AnotherParts already holds. One listed twice gets two listeners,
    // and the second OnHited returns at its flag.
    for (CharacterPartController* child : Object().GetComponentsInChildren<CharacterPartController>(true))
        AnotherParts.push_back(child);
    // Without a part set both stay null, so every part found counts as a limb.
    CharacterPartController* head = part ? part->Head.Get() : nullptr;
    CharacterPartController* body = part ? part->Body.Get() : nullptr;
    for (const engine::Ref<CharacterPartController>& limb : AnotherParts)
        if (limb && limb.Get() != head && limb.Get() != body)
            limb->OnDamaged.AddListener(*this, [this] { OnHited(); });
    if (head)
        head->OnDamaged.AddListener(*this, [this] { OnDeaded(); });
    if (body)
        body->OnDamaged.AddListener(*this, [this] { OnDeaded(); });
    if (part)
        part->WasKilled.AddListener(*this, [this] { OnDeaded(); });
    SetDefoult();
}

void EnemyHeadLock::SetMaterial(const engine::Ref<engine::Material>& mat)
{
    if (renderer)
        renderer->SetSharedMaterial(1, mat);
}

void EnemyHeadLock::OnHited()
{
    // The dead look wins: a limb hit after it changes nothing.
    if (IsDeadMat || IsDamagedMat)
        return;
    SetMaterial(DamagedMaterial);
    IsDamagedMat = true;
}

void EnemyHeadLock::OnDeaded()
{
    if (IsDeadMat)
        return;
    SetMaterial(DeadMaterial);
    IsDeadMat = true;
}

// Swaps the material but leaves both flags alone, so a look already used up does not return.
void EnemyHeadLock::SetDefoult()
{
    SetMaterial(DefoultMaterial);
}

void EnemyHeadLock::Register(engine::Registry& registry)
{
    registry.Component<EnemyHeadLock>("EnemyHeadLock")
        .Field("renderer", &EnemyHeadLock::renderer)
        .Field("DefoultMaterial", &EnemyHeadLock::DefoultMaterial)
        .Field("DamagedMaterial", &EnemyHeadLock::DamagedMaterial)
        .Field("DeadMaterial", &EnemyHeadLock::DeadMaterial)
        .Field("part", &EnemyHeadLock::part)
        .Field("AnotherParts", &EnemyHeadLock::AnotherParts)
        .Field("IsDeadMat", &EnemyHeadLock::IsDeadMat)
        .Field("IsDamagedMat", &EnemyHeadLock::IsDamagedMat)
        .Method("OnHited", &EnemyHeadLock::OnHited)
        .Method("OnDeaded", &EnemyHeadLock::OnDeaded)
        .Method("SetDefoult", &EnemyHeadLock::SetDefoult);
}

}

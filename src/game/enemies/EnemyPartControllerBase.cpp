/*
 * Carries out the rest, wake and death states shared by enemy part sets. Rest puts the ragdoll and
 * the animation to sleep together, and WakeUp reverses both, called directly, by FixedUpdate or by
 * death. DeadCharacter is the common end of a life, and Alive makes it happen once.
 */
#include "game/enemies/EnemyPartControllerBase.h"

#include "game/enemies/CharacterPartController.h"
#include "game/hud/HeadshootCounter.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ragdoll/Ragdoll.h"
#include "platform/reflect/Registry.h"

namespace game {

void EnemyPartControllerBase::DeadCharacter()
{
    if (!Alive)
        return;
    // Waking comes first, so the ragdoll and animator leave their resting state before one is
    // killed and the other disabled.
    WakeUp();
    // Cleared before the event, so a listener that calls DeadCharacter again returns at the guard.
    Alive = false;
    WasKilled.Invoke();
    if (anim)
        anim->SetEnabled(false);
    if (pupet)
        pupet->Kill();
}

void EnemyPartControllerBase::Rest()
{
    if (!Alive || !pupet)
        return;
    resting_ = true;
    pupet->Rest();
    if (anim)
        anim->SetResting(true);
}

void EnemyPartControllerBase::WakeUp()
{
    if (!resting_)
        return;
    resting_ = false;
    if (pupet)
        pupet->WakeUp();
    if (anim)
        anim->SetResting(false);
}

// A push or a contact wakes the bones inside the physics step; the animation follows them here.
void EnemyPartControllerBase::FixedUpdate()
{
    // A ragdoll that has disappeared also counts as awake, so the animation is not left held.
    if (resting_ && (!pupet || !pupet->IsResting()))
        WakeUp();
}

void EnemyPartControllerBase::SimpleDamageDeadCharacter()
{
    if (!Alive)
        return;
    // Each later source replaces the earlier one: own transform, then the head, then the bone of
    // the first muscle.
    glm::vec3 position = GetTransform().Position();
    if (Head)
        position = Head->GetTransform().Position();
    if (pupet && !pupet->Muscles.empty() && pupet->Muscles.front().Bone)
        position = pupet->Muscles.front().Bone->GetTransform().Position();
    // Must precede DeadCharacter, while Alive still guards against counting the same enemy twice.
    HeadshootCounter::AddedBonus(position);
    DeadCharacter();
}

void EnemyPartControllerBase::RebuildRagdoll()
{
    if (pupet)
        pupet->Rebuild();
}

void EnemyPartControllerBase::Register(engine::Registry& registry)
{
    registry.Component<EnemyPartControllerBase>("EnemyPartControllerBase")
        .Field("Head", &EnemyPartControllerBase::Head)
        .Field("anim", &EnemyPartControllerBase::anim)
        .Field("Alive", &EnemyPartControllerBase::Alive)
        .Field("WasKilled", &EnemyPartControllerBase::WasKilled)
        .Field("pupet", &EnemyPartControllerBase::pupet)
        .Field("WasRefreshed", &EnemyPartControllerBase::WasRefreshed)
        .Field("TimeDead", &EnemyPartControllerBase::TimeDead)
        .Method("DeadCharacter", &EnemyPartControllerBase::DeadCharacter)
        .Method("SimpleDamageDeadCharacter", &EnemyPartControllerBase::SimpleDamageDeadCharacter)
        .Method("FastDeadCharacter", &EnemyPartControllerBase::FastDeadCharacter);
}

}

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
    Alive = false;
    WasKilled.Invoke();
    if (anim)
        anim->SetEnabled(false);
    if (pupet)
        pupet->Kill();
}

void EnemyPartControllerBase::SimpleDamageDeadCharacter()
{
    if (!Alive)
        return;
    glm::vec3 position = GetTransform().Position();
    if (Head)
        position = Head->GetTransform().Position();
    if (pupet && !pupet->Muscles.empty() && pupet->Muscles.front().Bone)
        position = pupet->Muscles.front().Bone->GetTransform().Position();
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

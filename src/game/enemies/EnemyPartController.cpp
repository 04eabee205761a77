/*
 * Decides what the burst of one part means for the whole body. RefreshPart either rebuilds the
 * ragdoll or starts the death, then lets the pelvis follow the legs and tells the WasRefreshed
 * listeners. Death goes through the base class, which clears Alive; the remaining parts burst in
 * GoKillAnotherParts, after TimeDead seconds or at once for a fast death.
 */
#include "game/enemies/EnemyPartController.h"

#include "game/enemies/CharacterPartController.h"
#include "platform/reflect/Registry.h"

namespace game {

namespace {

// A part left unset in a template counts as already lost.
bool Lives(const engine::Ref<CharacterPartController>& part)
{
    return part && part->IsAlive;
}

void Burst(const engine::Ref<CharacterPartController>& part)
{
    if (part)
        part->DeadPart(false);
}

}

void EnemyPartController::Init()
{
    // Gives each assigned part its way back to this set; unset ones are skipped.
    for (const engine::Ref<CharacterPartController>* part : {&Head, &LHand, &LForeArm, &RHand, &RForeArm, &RLeg, &LLeg, &Body, &Taze})
        if (*part)
            (*part)->enemy = this;
}

bool EnemyPartController::IsAlive() const
{
    // With one leg lost, a single living forearm still keeps the enemy alive. An unset Head or
    // Body makes this false from the start.
    return Lives(Head) && Lives(Body) && (HaveLegs() || Lives(RForeArm) || Lives(LForeArm));
}

bool EnemyPartController::HaveLegs() const
{
    return Lives(RLeg) && Lives(LLeg);
}

bool EnemyPartController::HaveTaze() const
{
    return Lives(Taze);
}

void EnemyPartController::RefreshPart(bool WasExternalObject)
{
    // A dead enemy skips this choice, but the pelvis check and the event below still run.
    if (Alive) {
        if (IsAlive())
            RebuildRagdoll();
        else if (WasExternalObject)
            SimpleDamageDeadCharacter();
        else
            DeadCharacter();
    }
    CeckingToDestroyMore();
    WasRefreshed.Invoke();
}

void EnemyPartController::CeckingToDestroyMore()
{
    // One remaining leg is enough to keep the pelvis.
    if (Lives(Taze) && !Lives(LLeg) && !Lives(RLeg))
        Taze->DeadPart(false);
}

void EnemyPartController::DeadCharacter()
{
    if (!Alive)
        return;
    // The base call clears Alive, so a second death cannot schedule another burst.
    EnemyPartControllerBase::DeadCharacter();
    Invoke("GoKillAnotherParts", TimeDead);
}

void EnemyPartController::FastDeadCharacter()
{
    if (!Alive)
        return;
    EnemyPartControllerBase::DeadCharacter();
    GoKillAnotherParts();
}

void EnemyPartController::GoKillAnotherParts()
{
    if (HaveTaze())
        Burst(Taze);
    for (const engine::Ref<CharacterPartController>* part : {&Body, &Head, &RForeArm, &LForeArm, &LHand, &RHand})
        if (Lives(*part))
            Burst(*part);
    Burst(LLeg);
    Burst(RLeg);
}

void EnemyPartController::Register(engine::Registry& registry)
{
    registry.Component<EnemyPartController>("EnemyPartController")
        .Inherits<EnemyPartControllerBase>()
        .Field("LHand", &EnemyPartController::LHand)
        .Field("LForeArm", &EnemyPartController::LForeArm)
        .Field("RHand", &EnemyPartController::RHand)
        .Field("RForeArm", &EnemyPartController::RForeArm)
        .Field("RLeg", &EnemyPartController::RLeg)
        .Field("LLeg", &EnemyPartController::LLeg)
        .Field("Body", &EnemyPartController::Body)
        .Field("Taze", &EnemyPartController::Taze)
        .Method("CeckingToDestroyMore", &EnemyPartController::CeckingToDestroyMore)
        .Method("GoKillAnotherParts", &EnemyPartController::GoKillAnotherParts);
}

}

/*
 * Carries a body part from a dart hit to its burst. WasDamaged sticks the dart in and starts a
 * delayed loss of CurentHp; FixedUpdate lets CurentViusalHp glide after it and calls DeadPart once
 * the glide reaches zero. DeadPart switches off the zones, bursts the connected parts and reports
 * to the enemy. The glide needs damaged_ set and IsAlive true, and clearing IsAlive first lets a
 * part burst once however many paths lead there.
 */
#include "game/enemies/CharacterPartController.h"

#include <algorithm>
#include <cmath>

#include "game/enemies/DamagiablePart.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "game/enemies/EnemyPartVisualBase.h"
#include "game/hud/FeedbackText.h"
#include "game/shooting/Bulet.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registry.h"

namespace game {

// Both health values restart from MaxHp, whatever they held before, while IsAlive and damaged_
// stay as they are. The zones get their link back here, through which they pass on hits.
void CharacterPartController::Init()
{
    CurentHp = MaxHp;
    CurentViusalHp = MaxHp;
    for (const engine::Ref<DamagiablePart>& zone : Parts)
        if (zone)
            zone->chars = this;
}

void CharacterPartController::WasDamaged(Bulet& bullet, DamagiablePart& part)
{
    // Set ahead of the IsAlive check, so WasHit also turns true for a hit on a dead part.
    damaged_ = true;
    if (!IsAlive)
        return;
    if (enemy)
        enemy->WakeUp();
    OnDamaged.Invoke();
    SetBulletInside(bullet, part);
    // The amount is passed by value, so the sequence does not need the dart once the wait is over.
    StartSequence(DelayDayDamage(bullet.Damage));
    // Counted as the dart goes in, whether or not the head later bursts.
    if (PartType != BodyPartType::Head || !enemy || enemy->Head.Get() != this)
        return;
    if (FeedbackText* feedback = FeedbackText::Instance())
        feedback->PlayHead(bullet.GetTransform().Position());
}

void CharacterPartController::SetBulletInside(Bulet& bullet, DamagiablePart& part)
{
    bullet.GetTransform().SetParent(&part.GetTransform());
    bullet.DisableBulletFisics();
}

engine::Sequence CharacterPartController::DelayDayDamage(float damage)
{
    co_await engine::WaitSeconds(1.0f);
    damaged_ = true;
    CurentHp -= damage;
}

void CharacterPartController::FixedUpdate()
{
    if (!damaged_ || !IsAlive)
        return;
    // The clamp keeps a large step from overshooting CurentHp. With speed 2 and a step of 0.02, t
    // is 0.04: from 100 towards -50 the first step gives 94, and zero is crossed at the 27th step,
    // about 0.54 seconds in.
    const float t = std::clamp(speedInflare_ * engine::Time::FixedDeltaTime(), 0.0f, 1.0f);
    CurentViusalHp += (CurentHp - CurentViusalHp) * t;
    if (VisualEfect) {
        // A part authored without health reads as fully lost rather than dividing by zero.
        const float lost = MaxHp > 0.0f ? std::abs(CurentViusalHp / MaxHp - 1.0f) : 1.0f;
        VisualEfect->WasDamaged(lost);
    }
    if (CurentViusalHp <= 0.0f)
        DeadPart(false);
}

void CharacterPartController::DeadPart(bool WasExternalObject)
{
    if (!IsAlive)
        return;
    if (enemy)
        enemy->WakeUp();
    // Cleared before the connected parts are visited, so two parts that list each other do not
    // recurse forever: the second visit returns at the check above.
    IsAlive = false;
    PrepareForDead();
    BurstZones(false);
    // Looping over a copy keeps the iteration valid if a burst changes the list.
    const std::vector<engine::Ref<CharacterPartController>> connected = ConnectedPartController;
    for (const engine::Ref<CharacterPartController>& part : connected)
        if (part)
            part->DeadPart(WasExternalObject);
    if (VisualEfect)
        VisualEfect->Dead();
    ReportBurst(WasExternalObject);
}

// Skips WakeUp, PrepareForDead and the visual burst for this part alone; connected parts still go
// through DeadPart with their own effects.
void CharacterPartController::DeadPartNoVisualEfects()
{
    if (!IsAlive)
        return;
    IsAlive = false;
    BurstZones(true);
    const std::vector<engine::Ref<CharacterPartController>> connected = ConnectedPartController;
    for (const engine::Ref<CharacterPartController>& part : connected)
        if (part)
            part->DeadPart(false);
    ReportBurst(false);
}

void CharacterPartController::BurstZones(bool logRemoval)
{
    const std::vector<engine::Ref<DamagiablePart>> zones = Parts;
    for (const engine::Ref<DamagiablePart>& zone : zones) {
        if (!zone)
            continue;
        zone->DisableFisicPart();
        // SeverBone runs for every zone; the flag decides just whether a severed bone is logged.
        if (zone->SeverBone() && logRemoval)
            engine::Log::Error("removed");
    }
}

void CharacterPartController::ReportBurst(bool WasExternalObject)
{
    if (enemy)
        enemy->RefreshPart(WasExternalObject);
    WillDied.Invoke();
}

// Amount is not used. A part without an enemy of its own borrows the first one found among its
// connected parts, and the return there keeps the kill from being sent twice.
void CharacterPartController::Damage(float Amount)
{
    damaged_ = true;
    if (!IsAlive)
        return;
    if (enemy) {
        enemy->SimpleDamageDeadCharacter();
        return;
    }
    for (const engine::Ref<CharacterPartController>& part : ConnectedPartController)
        if (part && part->enemy) {
            part->enemy->SimpleDamageDeadCharacter();
            return;
        }
}

void CharacterPartController::Register(engine::Registry& registry)
{
    registry.Component<CharacterPartController>("CharacterPartController")
        .Field("Parts", &CharacterPartController::Parts)
        .Field("PartType", &CharacterPartController::PartType)
        .Field("MaxHp", &CharacterPartController::MaxHp)
        .Field("CurentHp", &CharacterPartController::CurentHp)
        .Field("CurentViusalHp", &CharacterPartController::CurentViusalHp)
        .Field("SpeedInflare", &CharacterPartController::speedInflare_)
        .Field("IsAlive", &CharacterPartController::IsAlive)
        .Field("enemy", &CharacterPartController::enemy)
        .Field("VisualEfect", &CharacterPartController::VisualEfect)
        .Field("ConnectedPartController", &CharacterPartController::ConnectedPartController)
        .Field("WillDied", &CharacterPartController::WillDied)
        .Field("OnDamaged", &CharacterPartController::OnDamaged)
        .Method("SetInflareSpeed", &CharacterPartController::SetInflareSpeed)
        .Method("DeadPart", &CharacterPartController::DeadPart)
        .Method("DeadPartNoVisualEfects", &CharacterPartController::DeadPartNoVisualEfects)
        .Method("Damage", &CharacterPartController::Damage);
}

}

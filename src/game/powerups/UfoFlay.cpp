/*
 * Flies a saucer through one attack, written as a single sequence. The caller sets the target and
 * start position, then GoAndAtack runs PlayGoToEnemy: approach, beam, kill, hide, leave, destroy
 * itself. The damager does the pulling and hurting, while this code only switches its flags on at
 * the right moments. The target may vanish during any wait, so it is tested again before each use
 * and lastTarget_ stands in for it on the approach.
 */
#include "game/powerups/UfoFlay.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "game/powerups/UfoDamager.h"
#include "game/route/MovingController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

const glm::vec3 kUfoUp(0.0f, 1.0f, 0.0f);
constexpr float kUfoCatchSeconds = 0.2f;
constexpr float kUfoLeaveUp = 10.0f;
constexpr float kUfoLeaveBack = 10.0f;
// The speed factor of a flight of no length: it is over in one frame instead of dividing by zero.
constexpr float kUfoArrived = 1e6f;

// Without a rider, world +Z serves as forward, so placing and leaving still have a direction.
glm::vec3 RiderForward()
{
    const MovingController* rider = MovingController::Instance();
    return rider ? rider->GetTransform().Forward() : glm::vec3(0.0f, 0.0f, 1.0f);
}

}

void UfoFlay::SetAtStartPosition()
{
    const MovingController* rider = MovingController::Instance();
    const glm::vec3 from = rider ? rider->GetTransform().Position() : glm::vec3(0.0f);
    // By default, a rider at the origin facing +Z puts the saucer at (0, 6, 12).
    GetTransform().SetPosition(from + RiderForward() * DistanceFromPlayer + kUfoUp * AddingUpFromPlayer);
}

void UfoFlay::SetToAtackPosition(Enemy& target)
{
    AtackingEnemy = &target;
    SetAtStartPosition();
}

glm::vec3 UfoFlay::HoverPoint(const glm::vec3& target) const { return target + kUfoUp * UpDistanceFromTarget; }

void UfoFlay::Trigger(const char* name)
{
    if (anim)
        anim->SetTrigger(name);
}

float UfoFlay::SpeedFactor(const glm::vec3& from, const glm::vec3& to) const
{
    const float length = glm::distance(from, to);
    // At speed 10 a flight of 20 gives 0.5 per second, so it takes 2 s.
    return length > 1e-5f ? MoveSpeed / length : kUfoArrived;
}

engine::Sequence UfoFlay::PlayGoToEnemy()
{
    co_await engine::EndOfFrame();
    const glm::vec3 start = GetTransform().Position();
    // With no target, the point is set below the saucer so that HoverPoint gives back the start:
    // the flight has no length and ends in one frame.
    lastTarget_ = AtackingEnemy ? AtackingEnemy->GetPosition() : start - kUfoUp * UpDistanceFromTarget;
    if (const MovingController* rider = MovingController::Instance()) {
        glm::vec3 look = rider->GetTransform().Position() - start;
        // Height is dropped so the saucer turns towards the rider without tilting. If the rider is
        // straight above or below, no direction is left and the rotation stays as it was.
        look.y = 0.0f;
        if (glm::length(look) > 1e-5f)
            GetTransform().SetRotation(engine::LookRotation(glm::normalize(look)));
    }
    // The approach follows the target; its length is set by the first distance at MoveSpeed.
    const float approach = SpeedFactor(start, HoverPoint(lastTarget_));
    for (float p = 0.0f; p < 1.0f;) {
        p += approach * engine::Time::DeltaTime();
        if (AtackingEnemy)
            lastTarget_ = AtackingEnemy->GetPosition();
        // Blends from the fixed start to the hover point as it is now, so at p = 1 the saucer is
        // exactly over a target that kept walking. The flight time stays as first computed, so the
        // real speed varies with the target's movement.
        GetTransform().SetPosition(start + (HoverPoint(lastTarget_) - start) * std::clamp(p, 0.0f, 1.0f));
        co_await engine::EndOfFrame();
    }
    Trigger("catch");
    co_await engine::WaitSeconds(kUfoCatchSeconds);
    if (damager)
        damager->Actived = true;
    co_await engine::WaitSeconds(AttractTime);
    if (damager)
        damager->Killing = true;
    // A target removed meanwhile (its own removal delay ran out) has nothing left to kill or hide.
    if (Enemy* target = AtackingEnemy.Get()) {
        if (EnemyPartControllerBase* parts = target->Parts.Get()) {
            // Zeroed before DeadCharacter, so that the call already finds no delay in TimeDead.
            parts->TimeDead = 0.0f;
            parts->DeadCharacter();
        }
        target->Dead();
        // Parts is read again because the calls above may have cleared it.
        if (EnemyPartControllerBase* parts = target->Parts.Get())
            parts->FastDeadCharacter();
    }
    co_await engine::WaitSeconds(DamageTime);
    // The enemy may have been removed during the pause, so it is tested once more before hiding.
    if (AtackingEnemy)
        AtackingEnemy->Object().SetActive(false);
    Trigger("end");
    co_await engine::WaitSeconds(DamageTime);
    const glm::vec3 leaveFrom = GetTransform().Position();
    // Ten up and ten against the rider's forward is about 14.1 long, or 1.4 s at speed 10. The
    // heading is read once, so a rider who turns meanwhile does not bend the path.
    const glm::vec3 away = leaveFrom + kUfoUp * kUfoLeaveUp - RiderForward() * kUfoLeaveBack;
    const float leave = SpeedFactor(leaveFrom, away);
    for (float p = 0.0f; p < 1.0f;) {
        p += leave * engine::Time::DeltaTime();
        GetTransform().SetPosition(leaveFrom + (away - leaveFrom) * std::clamp(p, 0.0f, 1.0f));
        co_await engine::EndOfFrame();
    }
    // Comes last, as the sequence runs on the object it destroys.
    GetEngine().Destroy(Object());
}

void UfoFlay::Register(engine::Registry& registry)
{
    registry.Component<UfoFlay>("UfoFlay")
        .Field("DistanceFromPlayer", &UfoFlay::DistanceFromPlayer)
        .Field("AddingUpFromPlayer", &UfoFlay::AddingUpFromPlayer)
        .Field("MoveSpeed", &UfoFlay::MoveSpeed)
        .Field("AttractTime", &UfoFlay::AttractTime)
        .Field("DamageTime", &UfoFlay::DamageTime)
        .Field("WaithingSimpleTime", &UfoFlay::WaithingSimpleTime)
        .Field("UpDistanceFromTarget", &UfoFlay::UpDistanceFromTarget)
        .Field("AtackingEnemy", &UfoFlay::AtackingEnemy)
        .Field("anim", &UfoFlay::anim)
        .Field("damager", &UfoFlay::damager)
        .Method("SetAtStartPosition", &UfoFlay::SetAtStartPosition)
        .Method("GoAndAtack", &UfoFlay::GoAndAtack);
}

}

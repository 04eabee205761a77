/*
 * Flies a rocket from its launcher to the player and settles how it ends. Shoot starts the Flight
 * sequence, which slides the rocket out, detaches it, steers it along a moving corkscrew target
 * and finally calls Babum. Hits go through ShotDown and the shooter's death through DealDamage.
 * These endings all pass through GoOff, whose gone_ flag lets just the first one take effect.
 */
#include "game/hazards/PturBullet.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/enemies/Enemy.h"
#include "game/flow/Player.h"
#include "game/hazards/Blast.h"
#include "game/route/MovingController.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

// The push of a rocket's own blast, whatever its settings.
constexpr float kRocketBlastForce = 10.0f;

// Points that nearly coincide give +z, since normalising a zero-length line would divide by zero.
glm::vec3 RocketDirection(const glm::vec3& from, const glm::vec3& to)
{
    const glm::vec3 line = to - from;
    const float length = glm::length(line);
    return length < 1e-5f ? glm::vec3(0.0f, 0.0f, 1.0f) : line / length;
}

}

void PturBullet::Shoot(Enemy* enemy)
{
    // A second call in flight would start a second sequence moving the same transform, and would
    // subscribe to the shooter twice.
    if (flying_ || gone_)
        return;
    flying_ = true;
    flight_ = StartSequence(Flight());
    if (StartParticles)
        StartParticles->SetActive(true);
    if (enemy)
        enemy->WasDead.AddListener(*this, [this] { DealDamage(); });
}

// Without a rider the rocket aims at its own position plus Paddyng.
glm::vec3 PturBullet::GetEndPosition() const
{
    const MovingController* rider = MovingController::Instance();
    return (rider ? rider->GetTransform().Position() : GetTransform().Position()) + Paddyng;
}

engine::Sequence PturBullet::Flight()
{
    engine::Transform& self = GetTransform();
    const glm::vec3 slideFrom = self.LocalPosition();
    // Slides in local space while still parented, so the rocket follows the launcher's movement.
    // At the default SpeedToFirstPoint of 2 this takes half a second.
    for (float p = 0.0f;;) {
        p += SpeedToFirstPoint * engine::Time::DeltaTime();
        self.SetLocalPosition(slideFrom + glm::vec3(1.0f, 0.0f, 0.0f) * Forward * std::clamp(p, 0.0f, 1.0f));
        if (p >= 1.0f)
            break;
        co_await engine::EndOfFrame();
    }
    // Detached before the flight, so the launcher's later movement or removal does not carry the
    // rocket along.
    self.SetParent(nullptr, true);
    const glm::vec3 d = RocketDirection(self.Position(), GetEndPosition());
    startShootPosition_ = self.Position();
    co_await engine::EndOfFrame();

    // The circle starts and ends on the straight line: one full turn around it.
    const glm::vec3 side(d.z, d.y, -d.x);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const float r = RadiusSpiral;
    const auto onCircle = [&](float degrees) {
        const float a = glm::radians(degrees);
        return side * r * std::sin(a) + up * r * std::cos(a);
    };
    // At -180 degrees the circle offset is (0, -r, 0). Subtracting it puts the target exactly on
    // the start point at t = 0 and on the end point at t = 1; at t = 0.5 the target is 2r above
    // the line.
    const glm::vec3 startOffset = onCircle(-180.0f);
    glm::vec3 previous = self.Position();
    co_await engine::EndOfFrame();

    for (float p = 0.0f;;) {
        const float dt = engine::Time::DeltaTime();
        p += MoveSpeed * dt;
        const float t = std::clamp(p, 0.0f, 1.0f);
        // The end point is read afresh each frame, so the line keeps following a moving player.
        const glm::vec3 target = onCircle(-180.0f + 360.0f * t) + startShootPosition_ + (GetEndPosition() - startShootPosition_) * t - startOffset;
        // Closes a share of the gap instead of jumping to the target: at 60 frames a second, about
        // a sixth per frame. The clamp keeps a long frame from overshooting.
        self.SetPosition(self.Position() + (target - self.Position()) * std::clamp(10.0f * dt, 0.0f, 1.0f));
        const glm::vec3 travel = target - previous;
        // Too short a step has no direction to normalise, so the rocket keeps its rotation.
        if (glm::length(travel) > 1e-5f)
            self.SetRotation(glm::slerp(self.Rotation(), engine::LookRotation(glm::normalize(travel)), std::clamp(RotationChangeSpeed * dt, 0.0f, 1.0f)));
        co_await engine::EndOfFrame();
        if (p >= 1.0f)
            break;
        previous = self.Position();
    }
    // Arrival is decided by progress alone, not by distance: the player is hurt even if the
    // smoothed position still trails the target.
    Babum();
}

bool PturBullet::GoOff()
{
    // Does not ask for flying_, so a rocket still sitting in its launcher can be shot down too.
    if (gone_)
        return false;
    gone_ = true;
    flying_ = false;
    StopSequence(flight_);
    Blast::ShowEffect(ExplousuionParticles.Get());
    return true;
}

void PturBullet::Babum()
{
    engine::Haptics::MediumImpact();
    if (!GoOff())
        return;
    if (Player* player = Player::Instance())
        player->Damaged(DamageValue);
    GetEngine().Destroy(Object());
}

// One dart is enough, whatever its damage.
void PturBullet::Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) { ShotDown(); }

void PturBullet::DamageSimple(float amount)
{
    // Checked before the haptic, so a blast reaching a rocket that has already gone off gives no
    // extra buzz.
    if (gone_)
        return;
    engine::Haptics::MediumImpact();
    ShotDown();
}

void PturBullet::ShotDown()
{
    // GoOff must come before Explode: with gone_ already set, damage coming back to this rocket
    // from its own blast cannot set it off again.
    if (!GoOff())
        return;
    if (KillEnemy)
        Explode();
    GetEngine().Destroy(Object());
}

// The shooter's death: a rocket still in the air blows up where it is.
void PturBullet::DealDamage()
{
    if (!GoOff())
        return;
    // Unlike ShotDown, this blast does not depend on KillEnemy.
    Explode();
    GetEngine().Destroy(Object());
}

void PturBullet::Explode()
{
    // The blast carries the same DamageValue that a direct arrival deals to the player.
    Blast::Explode(GetTransform().Position(), {Radius, kRocketBlastForce, DealDamageToIdamagiable, DamageValue});
    Blast::PlayFeedback();
}

void PturBullet::Register(engine::Registry& registry)
{
    // The cast below picks the Shoot overload without a shooter; a rocket launched that way has no
    // death to listen for.
    registry.Component<PturBullet>("PturBullet")
        .Field("MoveSpeed", &PturBullet::MoveSpeed)
        .Field("RotationChangeSpeed", &PturBullet::RotationChangeSpeed)
        .Field("DamageValue", &PturBullet::DamageValue)
        .Field("Paddyng", &PturBullet::Paddyng)
        .Field("RadiusSpiral", &PturBullet::RadiusSpiral)
        .Field("ExplousuionParticles", &PturBullet::ExplousuionParticles)
        .Field("StartParticles", &PturBullet::StartParticles)
        .Field("KillEnemy", &PturBullet::KillEnemy)
        .Field("DealDamageToIdamagiable", &PturBullet::DealDamageToIdamagiable)
        .Field("Radius", &PturBullet::Radius)
        .Field("Forward", &PturBullet::Forward)
        .Field("SpeedToFirstPoint", &PturBullet::SpeedToFirstPoint)
        .Method("Shoot", static_cast<void (PturBullet::*)()>(&PturBullet::Shoot))
        .Method("Test", &PturBullet::Test)
        .Method("Babum", &PturBullet::Babum)
        .Method("DealDamage", &PturBullet::DealDamage);
}

}

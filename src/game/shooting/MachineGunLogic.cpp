/*
 * Spawns darts at the muzzle, aims them at a world point and launches them, limiting the rate by
 * real time. TrayShooting is the gate and Shooting does the work, so calling Shooting directly
 * skips the delay. Each successful shot restarts the delay and tells the shooting mode.
 */
#include "game/shooting/MachineGunLogic.h"

#include <glm/geometric.hpp>

#include "game/shooting/Bulet.h"
#include "game/shooting/ShootingLogicMachineGun.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/reflect/Registry.h"

namespace game {

void MachineGunLogic::TrayShooting(const glm::vec3& Position)
{
    // A shot due within a tick counts as due: the physics step lands on whole ticks of real time
    // and must not skip every other shot when the steps come exactly ShootDelay apart.
    const float now = engine::Time::RealtimeSinceStartup();
    // With a last shot at 2.0 and a delay of 0.1, firing is allowed from about 2.099999.
    if (now + 0.000001f < LastTimeShooting + ShootDelay)
        return;
    Shooting(Position);
}

void MachineGunLogic::Shooting(const glm::vec3& ShootPosition)
{
    engine::GameObject* copy = Bullet.Empty() ? nullptr : engine::Assets().Instantiate(Bullet, Position.Get());
    Bulet* dart = copy ? copy->GetComponent<Bulet>() : nullptr;
    if (!dart) {
        engine::Log::Warning("MachineGunLogic: no dart template '" + Bullet.Key + "'");
        // A template without a Bulet still made an object, which has to be removed. Returning here
        // leaves LastTimeShooting alone, so the next call may try again at once.
        if (copy)
            GetEngine().Destroy(*copy);
        return;
    }
    engine::Transform& transform = dart->GetTransform();
    const glm::vec3 offset = ShootPosition - transform.Position();
    const float length = glm::length(offset);
    // An offset of (0, 3, 4) has length 5 and gives (0, 0.6, 0.8). A target on the muzzle gives a
    // zero direction, and so no launch impulse.
    const glm::vec3 direction = length < 0.00001f ? glm::vec3(0.0f) : offset / length;
    transform.SetRotation(direction == glm::vec3(0.0f) ? glm::quat(1, 0, 0, 0) : engine::LookRotation(-direction));
    dart->FlayDirection = direction;
    // Direction and distance must be set before Flay, which launches with the direction; a dart
    // thrown 5 away counts as missed beyond 10, unless it flies on when missed.
    dart->FlayDistance = length;
    CurentBullet = dart;
    dart->Flay();
    if (ShootingLogicMachineGun* mode = MachinegunLogic.Get())
        mode->WasShooted();
    LastTimeShooting = engine::Time::RealtimeSinceStartup();
    engine::Haptics::LightImpact();
}

void MachineGunLogic::ShootingStateChanged(bool Enabled)
{
    if (engine::Animator* animator = anim.Get())
        animator->SetBool("fire", Enabled);
}

void MachineGunLogic::Register(engine::Registry& registry)
{
    registry.Component<MachineGunLogic>("MachineGunLogic")
        .Field("Bullet", &MachineGunLogic::Bullet)
        .Field("Position", &MachineGunLogic::Position)
        .Field("CurentBullet", &MachineGunLogic::CurentBullet)
        .Field("MachinegunLogic", &MachineGunLogic::MachinegunLogic)
        .Field("ShootDelay", &MachineGunLogic::ShootDelay)
        .Field("anim", &MachineGunLogic::anim)
        .Method("ShootingStateChanged", &MachineGunLogic::ShootingStateChanged);
}

}

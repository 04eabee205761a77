#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Animator;
class Registry;
class Transform;
}

namespace game {

class Bulet;
class ShootingLogicMachineGun;

// The gun the machine-gun mode holds: fires darts from its muzzle at a fixed rate of real time,
// so slow motion does not slow it.
class MachineGunLogic : public engine::Component {
public:
    engine::TemplateKey Bullet;
    // Muzzle: darts start here.
    engine::Ref<engine::Transform> Position;
    engine::Ref<game::Bulet> CurentBullet;
    engine::Ref<ShootingLogicMachineGun> MachinegunLogic;
    float ShootDelay = 0.1f;
    engine::Ref<engine::Animator> anim;

    // Fires at a world point when ShootDelay seconds of real time have passed since the last shot.
    void TrayShooting(const glm::vec3& Position);
    void Shooting(const glm::vec3& ShootPosition);
    void ShootingStateChanged(bool Enabled);

    static void Register(engine::Registry& registry);

private:
    float LastTimeShooting = 0.0f;
};

}

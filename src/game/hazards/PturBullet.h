#pragma once
#include <glm/vec3.hpp>

#include "game/shooting/IDamagiable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

class Enemy;

// An enemy rocket: slides out of its launcher, flies one corkscrew turn around the line to the
// player and hurts the player on arrival. A dart or a blast destroys it on the way (with a small blast
// of its own when KillEnemy); its shooter's death blows it up where it is. It goes off once.
class PturBullet : public engine::Component, public IDamagiable {
public:
    // Corkscrew progress per second: the flight lasts 1 / MoveSpeed seconds.
    float MoveSpeed = 0.5f;
    float RotationChangeSpeed = 5.0f;
    float DamageValue = 50.0f;
    // Added to the player's position to get the aim point.
    glm::vec3 Paddyng{0.0f};
    float RadiusSpiral = 1.0f;
    engine::Ref<engine::GameObject> ExplousuionParticles;
    engine::Ref<engine::GameObject> StartParticles;
    bool KillEnemy = false;
    bool DealDamageToIdamagiable = false;
    float Radius = 1.0f;
    // Slide-out along the launcher's local x axis, metres, at SpeedToFirstPoint progress per second.
    float Forward = 2.0f;
    float SpeedToFirstPoint = 2.0f;

    void Shoot(Enemy* enemy);
    void Shoot() { Shoot(nullptr); }
    void Test() { Shoot(nullptr); }
    glm::vec3 GetEndPosition() const;
    void Babum();
    void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) override;
    void DamageSimple(float amount) override;
    void DealDamage();

    bool IsFlying() const { return flying_; }
    bool GoneOff() const { return gone_; }
    const glm::vec3& StartShootPosition() const { return startShootPosition_; }

    static void Register(engine::Registry& registry);

private:
    engine::Sequence Flight();
    // Ends the rocket once (its removal waits for the end of the frame): false when it has gone off.
    bool GoOff();
    void ShotDown();
    void Explode();

    glm::vec3 startShootPosition_{0.0f};
    engine::SequenceId flight_{};
    bool flying_ = false;
    bool gone_ = false;
};

}

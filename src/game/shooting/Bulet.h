#pragma once
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class Animator;
class ParticleSystem;
class Registry;
class Rigidbody;
struct RaycastHit;
class Transform;
}

namespace game {

class Enemy;

using HittedEnemy = std::function<void(Enemy&)>;
using Calback = std::function<void()>;

// The syringe dart: launched with an impulse, it injects whatever the short probe ray from its
// tip finds on its first contact. Power-ups hang off its hooks (OnFlay, OnInject, OnEnemyHited).
class Bulet : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rig;
    // Unit launch direction, set by the shooting mode before Flay.
    glm::vec3 FlayDirection{0.0f};
    // How far from the hand the point the dart was thrown at lies, set with the direction: a dart
    // still armed well past it has missed, and goes. 0 for a dart thrown at no point.
    float FlayDistance = 0.0f;
    // A dart with a fuse of its own (dynamite, rocket) flies on when it misses: its long fuse is for
    // the throw that never sticks.
    bool FliesOnWhenMissed = false;
    float FlayForce = 0.0f;
    // Armed: the next contact may inject.
    bool CanDamage = false;
    // Damage a body part takes from the injection.
    float Damage = 0.0f;
    // The dart's own animation, optional.
    engine::Ref<engine::Animator> anim;
    // Trigger set on the dart's animation when it injects.
    std::string OnEnterTriger;
    // Tip anchor: the probe ray starts here, along its forward axis.
    engine::Ref<engine::Transform> Raycasttransform;
    // The flow effect played while the dart empties.
    engine::Ref<engine::ParticleSystem> CurgeParticle;
    engine::SceneEvent OnInject;
    engine::SceneEvent OnFlay;
    engine::SceneEvent OnPhisicDisabled;
    // Told when the probe ray finds an enemy, before the part is injected.
    engine::Notification<Enemy&> OnEnemyHited;
    Calback callPart;

    virtual void Flay();
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    virtual void IsInsideEnemy(Enemy& enemy);
    // Removes the body and every collider of the dart except those on layer 11.
    virtual void DisableBulletFisics();
    void OnTriggerEnter(engine::Collider& other) override;

    void StartParticleFlow(Calback call, float time);
    void StopParticle();

    float RaycastDistance() const { return RaycastDistance_; }

    static void Register(engine::Registry& registry);

private:
    bool FindByProbe(engine::RaycastHit& hit) const;
    bool FlownPastItsAim() const;
    void GoAsMissed();

    float RaycastDistance_ = 1.0f;
    bool physicsDisabled_ = false;
    glm::vec3 launchPoint_{0.0f};
    // The tip anchor as the step began: a fast dart that grazes a target is pushed aside by the
    // contact before it is told of it, so its probe then starts beside what it touched.
    glm::vec3 stepProbeFrom_{0.0f};
    glm::vec3 stepProbeAlong_{0.0f};
    bool hasStepProbe_ = false;
};

}

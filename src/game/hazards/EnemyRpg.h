#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class ParticleSystem;
class Registry;
class Rigidbody;
class Transform;
}

namespace game {

class Enemy;
class PturBullet;

// An enemy's rocket launcher: one loaded rocket at a time, fired on a wired event, reloaded after Delay.
class EnemyRpg : public engine::Component {
public:
    engine::TemplateKey ProjectilePrefab;
    // New rockets are made as its children.
    engine::Ref<engine::Transform> InitPoint;
    engine::Ref<engine::ParticleSystem> FireParticles;
    engine::Ref<PturBullet> CurentPullet;
    float Delay = 3.0f;
    // Recoil impulse given to rig at each launch.
    glm::vec3 Force{0.0f};
    engine::Ref<engine::Rigidbody> rig;
    // The enemy carrying the launcher when unset.
    engine::Ref<Enemy> refEnemy;

    void Start() override;
    void Shoot();
    void PrepareNextBullet();

    static void Register(engine::Registry& registry);
};

}

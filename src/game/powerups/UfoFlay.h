#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class Animator;
class Registry;
}

namespace game {

class Enemy;
class UfoDamager;

// The flying saucer: made ahead of the player, it flies over its target, beams it up, kills and
// hides it, and flies away.
class UfoFlay : public engine::Component {
public:
    float DistanceFromPlayer = 12.0f;
    float AddingUpFromPlayer = 6.0f;
    float MoveSpeed = 10.0f;
    // Beam time before the kill.
    float AttractTime = 2.0f;
    // Pause after the kill and again after hiding the enemy.
    float DamageTime = 0.2f;
    float WaithingSimpleTime = 0.2f;
    float UpDistanceFromTarget = 4.0f;
    engine::Ref<Enemy> AtackingEnemy;
    engine::Ref<engine::Animator> anim;
    engine::Ref<UfoDamager> damager;

    void SetAtStartPosition();
    void SetToAtackPosition(Enemy& target);
    void GoAndAtack() { StartSequence(PlayGoToEnemy()); }
    engine::Sequence PlayGoToEnemy();

    static void Register(engine::Registry& registry);

private:
    // Progress per second of a straight flight at MoveSpeed.
    float SpeedFactor(const glm::vec3& from, const glm::vec3& to) const;
    glm::vec3 HoverPoint(const glm::vec3& target) const;
    void Trigger(const char* name);

    // Where the target was last seen, so a target removed on the way leaves a place to hover over.
    glm::vec3 lastTarget_{0.0f};
};

}

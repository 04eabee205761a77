#pragma once
#include "game/shooting/IDamagiable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class Animator;
class Registry;
}

namespace game {

// A road sign at a fork: the first dart that hits it sticks and chooses its road (the fork's wiring
// says which road that is). Explosions do not choose roads.
class RoadSign : public engine::Component, public IDamagiable {
public:
    engine::Ref<engine::Animator> anim;
    engine::SceneEvent OnDamaged;

    void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) override;
    void DamageSimple(float amount) override {}
    void Damaged();

    bool IsDamaged() const { return WasDamaged_; }

    static void Register(engine::Registry& registry);

private:
    bool WasDamaged_ = false;
};

}

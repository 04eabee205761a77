#pragma once
#include "game/shooting/IDamagiable.h"
#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"

namespace engine {
class Registry;
}

namespace game {

// The fill-up finale's target: each dart stuck in it pours its dose after a pause, and the shown
// level rises while doses flow, faster the more flow at once; full, it raises InplutIsFinish once.
class FinishDamagiable : public engine::Component, public IDamagiable {
public:
    float MaxHealth = 100.0f;
    float CurentHealth = 100.0f;
    float FlowParticleTime = 2.0f;
    float WaitParticleTime = 0.8f;
    float BaseImpulutSpeed = 10.0f;
    float CurentSlowHealth = 100.0f;
    int CurentInsideBullet = 0;
    bool IsAlive = true;
    engine::SceneEvent InplutIsFinish;

    void Start() override;
    void FixedUpdate() override;

    void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) override;
    void DamageSimple(float) override {}
    void SetBulletInside(Bulet& bulet);
    // Dosed level, 0 empty to 1 full.
    float GetDamageValue() const;
    // Shown level, 0 empty to 1 full.
    float GetInplutValueValue() const;
    void FinishInplut();

    static void Register(engine::Registry& registry);

private:
    engine::Sequence PourLater(engine::Ref<Bulet> dart);
    float LevelOf(float left) const;
};

}

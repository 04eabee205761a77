#pragma once
#include "game/shooting/IDamagiable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Registry;
}

namespace game {

// What the dynamite barrel and the inflatable share: darts stick in it and take its health, the shown
// health drains after it at its own speed and swells blend shape 0, and the prop goes off (`Babum`)
// once the shown health is gone.
class SwellingProp : public engine::Component, public IDamagiable {
public:
    float MaxHealth = 100.0f;
    float CurentHealth = 100.0f;
    engine::Ref<engine::MeshRenderer> mesh;
    // The effect, inactive under the prop until it goes off.
    engine::Ref<engine::GameObject> Particles;
    bool Exploded = false;
    float HealthChangeSpeed = 10.0f;

    void Start() override;

    void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) override;
    void DamageSimple(float amount) override { CurentHealth -= amount; }
    void SetSkinedAndHp();
    virtual void Babum() = 0;

    float SetedHealth() const { return setedHealth_; }

    static void Register(engine::Registry& registry);

private:
    float setedHealth_ = 100.0f;
};

}

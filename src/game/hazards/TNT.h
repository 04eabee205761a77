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

// A dynamite barrel: injected like a body part, it swells while its shown health drains and, once
// that health is gone, explodes with the one blast (push, bursts, pops, optional damage).
class TNT : public engine::Component, public IDamagiable {
public:
    float MaxHealth = 100.0f;
    float CurentHealth = 100.0f;
    engine::Ref<engine::MeshRenderer> mesh;
    // The explosion effect, inactive under the barrel until it goes off.
    engine::Ref<engine::GameObject> Particles;
    float DamageDeal = 200.0f;
    float Radius = 3.0f;
    bool Exploded = false;
    float HealthChangeSpeed = 10.0f;
    bool DealDamageToIdamagiable = false;

    void Start() override;
    void Update() override;

    void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) override;
    void DamageSimple(float amount) override { CurentHealth -= amount; }
    void SetSkinedAndHp();
    void Babum();

    float SetedHealth() const { return setedHealth_; }

    static void Register(engine::Registry& registry);

private:
    float setedHealth_ = 100.0f;
    float addingForce_ = 100.0f;
};

}

#pragma once
#include "game/shooting/IDamagiable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Registry;
}

namespace game {

// An inflatable: swells as darts drain its health and pops harmlessly; any blast pops it at once.
class DestructableUmflabile : public engine::Component, public IDamagiable {
public:
    float MaxHealth = 100.0f;
    float CurentHealth = 100.0f;
    engine::Ref<engine::MeshRenderer> mesh;
    engine::Ref<engine::GameObject> Particles;
    bool Exploded = false;
    float HealthChangeSpeed = 10.0f;
    // Removed when it pops (a whole prop group, say); the inflatable itself when unset.
    engine::Ref<engine::GameObject> DestructObject;
    engine::SceneEvent WasDestroyed;

    void Start() override;
    void Update() override;

    void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) override;
    void DamageSimple(float amount) override { CurentHealth -= amount; }
    void SetSkinedAndHp();
    void Babum();

    static void Register(engine::Registry& registry);

private:
    float setedHealth_ = 100.0f;
};

}

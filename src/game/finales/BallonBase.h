#pragma once
#include <glm/vec3.hpp>

#include "game/shooting/IDamagiable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Registry;
class WorldText;
}

namespace game {

// A balloon of the balloon finale: any hit pops it, pays its coins into the run and shows its pay.
class BallonBase : public engine::Component, public IDamagiable {
public:
    bool IsAlive = true;
    int BaseCoins = 5;
    engine::Ref<engine::ParticleSystem> ParticlesPop;
    engine::Ref<engine::WorldText> text;
    engine::Ref<engine::GameObject> TextObject;
    engine::SceneEvent Killed;

    void Start() override;

    void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) override;
    void DamageSimple(float amount) override;

    virtual void Set();
    virtual void Dead();
    virtual void DeadVisualEfect();
    virtual void AddMoney(int sum);
    void EnableText();

    static void Register(engine::Registry& registry);

protected:
    // Plays the burst where it is; it removes itself after its time.
    void ShowBurst();

private:
    void HideDecorations();
};

}

#pragma once
#include "game/shooting/IDamagiable.h"
#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class Registry;
}

namespace game {

// A target that raises an event the first time a dart hits it (buttons, switches, bonus targets).
class BulletDamageEvent : public engine::Component, public IDamagiable {
public:
    engine::SceneEvent Ondamaged;
    // The dart stays stuck in this object.
    bool SetParent = false;

    void Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point) override;
    void DamageSimple(float amount) override {}
    void Test();

    bool Evented() const { return Evented_; }

    static void Register(engine::Registry& registry);

private:
    bool Evented_ = false;
};

}

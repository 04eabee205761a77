#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

class Bulet;

// The rocket dart: on the same fuses as the dynamite dart it releases a rocket-strike group, whose
// explosion objects each blow up a moment after they appear.
class RocketPowerUp : public engine::Component {
public:
    float DamageDeal = 200.0f;
    float Radius = 3.0f;
    bool Exploded = false;
    float BabumTimeEntered = 1.0f;
    float BabumTimeNotEntered = 10.0f;
    // The strike group, inactive under the dart until it goes off.
    engine::Ref<engine::GameObject> RocketPlayable;

    // Hooks the dart as it is made: a dart may be thrown in the frame it appears.
    void Awake() override;

    void EnableFlayTimer(float time) { Invoke("Babum", time); }
    void Babum();

    static void Register(engine::Registry& registry);

private:
    engine::Ref<Bulet> curentBullet_;
    float addingForce_ = 100.0f;
};

}

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class Bulet;

// What the dynamite and rocket darts share: two fuses lit from the dart's own events, a long one at
// the throw and a short one when the dart injects something; the first to run out sets it off
// (`Babum`, once), the other then finds it gone off.
class FusedPowerUp : public engine::Component {
public:
    float DamageDeal = 200.0f;
    float Radius = 3.0f;
    bool Exploded = false;
    float BabumTimeEntered = 1.0f;
    float BabumTimeNotEntered = 10.0f;

    // Hooks the dart as it is made: a dart may be thrown in the frame it appears.
    void Awake() override;

    void EnableFlayTimer(float time) { Invoke("Babum", time); }
    virtual void Babum() = 0;

    static void Register(engine::Registry& registry);

protected:
    float AddingForce() const { return addingForce_; }

private:
    engine::Ref<Bulet> curentBullet_;
    float addingForce_ = 100.0f;
};

}

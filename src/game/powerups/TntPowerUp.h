#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

class Bulet;

// The dynamite dart: blows up with the one blast 1 s after it injects something, or 10 s after the
// throw if it never does; its blast always damages what takes damage.
class TntPowerUp : public engine::Component {
public:
    float DamageDeal = 200.0f;
    float Radius = 3.0f;
    bool Exploded = false;
    engine::Ref<engine::GameObject> Particles;
    float BabumTimeEntered = 1.0f;
    float BabumTimeNotEntered = 10.0f;
    bool FeedbackTextInformation = true;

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

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// The UFO's tractor beam: pulls every body inside towards its point, hurts what takes damage on the
// hit-volume layer every step, and once killing, bursts the enemy body parts it holds.
class UfoDamager : public engine::Component {
public:
    engine::Ref<engine::GameObject> AttractPoint;
    // An acceleration, the same whatever the mass.
    float AttractForce = 20.0f;
    bool Actived = true;
    bool Killing = false;

    void OnTriggerStay(engine::Collider& other) override;

    static void Register(engine::Registry& registry);
};

}

#pragma once
#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"

namespace game {

// A one-shot trigger volume that reacts only to the player rig (the object with the route mover).
class CharacterTrigerEnterEvent : public engine::Component {
public:
    engine::SceneEvent OnEntered;

    void OnTriggerEnter(engine::Collider& other) override;
    bool WasUsed() const { return Used_; }

    static void Register(engine::Registry& registry);

private:
    bool Used_ = false;
};

}

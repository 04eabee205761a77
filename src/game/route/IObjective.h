#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"

namespace game {

// Anything an arena waits for before the ride goes on. On its own it is a scripted step that
// designers finish by wiring an event to ObjectiveFinish.
class IObjective : public engine::Component {
public:
    engine::SceneEvent WasKilled;
    bool Alive = true;

    virtual bool IsAlive() const { return Alive; }
    // Clears the liveness first, so the arena's listener already reads it as dead.
    virtual void ObjectiveFinish();
    // Called on every arrival of the player at the objective's arena.
    virtual void IsOnThisArena() {}
    virtual glm::vec3 GetPosition() const;

    static void Register(engine::Registry& registry);
};

}

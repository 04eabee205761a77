#pragma once
#include "game/hazards/SwellingProp.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class Registry;
}

namespace game {

// An inflatable: swells as darts drain its health and pops harmlessly; any blast pops it at once.
class DestructableUmflabile : public SwellingProp {
public:
    // Removed when it pops (a whole prop group, say); the inflatable itself when unset.
    engine::Ref<engine::GameObject> DestructObject;
    engine::SceneEvent WasDestroyed;

    void Update() override;
    void Babum() override;

    static void Register(engine::Registry& registry);
};

}

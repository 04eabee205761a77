#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// Removes a one-off effect's object a while after it starts.
class ParticleDestroy : public engine::Component {
public:
    float time = 2.0f;

    void Start() override;

    static void Register(engine::Registry& registry);
};

}

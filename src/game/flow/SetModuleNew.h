#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Picks the object whose interface input handling the scene uses.
class SetModuleNew : public engine::Component {
public:
    engine::Ref<engine::GameObject> CurentEvent;

    void Start() override;

    static void Register(engine::Registry& registry);
};

}

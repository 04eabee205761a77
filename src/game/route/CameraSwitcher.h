#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Activates one of several camera objects (designer-wired).
class CameraSwitcher : public engine::Component {
public:
    static CameraSwitcher* Instance();

    std::vector<engine::Ref<engine::GameObject>> Cameras;

    void Awake() override;

    // A negative id deactivates every camera; an id past the list changes nothing.
    void SetCamera(int id);

    static void Register(engine::Registry& registry);
};

}

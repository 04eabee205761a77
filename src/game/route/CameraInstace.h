#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
}

namespace game {

// Gives the rest of the game the scene's main camera.
class CameraInstace : public engine::Component {
public:
    static CameraInstace* Instance();

    engine::Ref<engine::Camera> main;

    void Awake() override;

    static void Register(engine::Registry& registry);
};

}

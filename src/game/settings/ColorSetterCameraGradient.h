#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// Marks a camera whose sky a colour scheme may recolour; the sky itself is the camera's SkyGradient.
class ColorSetterCameraGradient : public engine::Component {
public:
    static void Register(engine::Registry& registry);
};

}

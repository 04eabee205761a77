#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class Registry;

// Text placed in the world (floating feedback such as "Head" or "Boom"), turned to face the camera.
class WorldText : public Component {
public:
    std::string Text;
    Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color OutlineColor{0.1f, 0.08f, 0.15f, 1.0f};
    // Height of a line of text in metres.
    float Size = 0.5f;
    bool FaceCamera = true;

    static void Register(Registry& registry);
};

}

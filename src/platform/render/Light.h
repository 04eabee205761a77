#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class Registry;

// The scene's sun: a directional light shining along its transform's +Z, with the hemisphere
// ambient (sky above, ground below) that fills the shadows.
class Light : public Component {
public:
    Color LightColor{1.0f, 0.96f, 0.9f, 1.0f};
    float Intensity = 1.0f;
    float ShadowStrength = 0.55f;
    Color AmbientSky{0.62f, 0.7f, 0.85f, 1.0f};
    Color AmbientGround{0.36f, 0.32f, 0.3f, 1.0f};

    // The first active light, or null.
    static Light* Main();

    static void Register(Registry& registry);
};

}

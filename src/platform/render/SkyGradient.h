#pragma once
#include "platform/core/Component.h"
#include "platform/render/Gradient.h"

namespace engine {

class Registry;

// The background of the camera on the same object: a vertical colour ramp, 0 at the bottom of
// the screen and 1 at the top. Lit surfaces fade towards the ramp's horizon colour with distance.
class SkyGradient : public Component {
public:
    Gradient Colors = Gradient::TwoColors({0.98f, 0.86f, 0.72f, 1.0f}, {0.33f, 0.62f, 0.96f, 1.0f});

    // Where on the ramp the horizon sits; its colour is the fog's.
    float FogHorizon = 0.35f;
    // Distances from the camera where the fog starts and where it is whole; an end at or below the
    // start turns the fog off.
    float FogStart = 40.0f;
    float FogEnd = 160.0f;

    void SetColors(const Color& top, const Color& bottom) { Colors = Gradient::TwoColors(bottom, top); }
    Color Top() const { return Colors.Evaluate(1.0f); }
    Color Bottom() const { return Colors.Evaluate(0.0f); }
    Color FogColor() const { return Colors.Evaluate(FogHorizon); }

    static void Register(Registry& registry);
};

}

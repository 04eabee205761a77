#pragma once
#include "platform/core/Component.h"
#include "platform/render/Gradient.h"

namespace engine {

class Registry;

// The background of the camera on the same object: a vertical colour ramp, 0 at the bottom of
// the screen and 1 at the top.
class SkyGradient : public Component {
public:
    Gradient Colors = Gradient::TwoColors({0.98f, 0.86f, 0.72f, 1.0f}, {0.33f, 0.62f, 0.96f, 1.0f});

    void SetColors(const Color& top, const Color& bottom) { Colors = Gradient::TwoColors(bottom, top); }
    Color Top() const { return Colors.Evaluate(1.0f); }
    Color Bottom() const { return Colors.Evaluate(0.0f); }

    static void Register(Registry& registry);
};

}

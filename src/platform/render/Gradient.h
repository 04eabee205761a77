#pragma once
#include <vector>

#include "platform/core/Color.h"

namespace engine {

class Registry;

// A colour ramp over 0..1: colour keys and alpha keys, blended linearly, held at the ends.
struct Gradient {
    struct ColorKey {
        Color Value;
        float Time = 0.0f;
        bool operator==(const ColorKey&) const = default;
    };
    struct AlphaKey {
        float Alpha = 1.0f;
        float Time = 0.0f;
        bool operator==(const AlphaKey&) const = default;
    };

    std::vector<ColorKey> ColorKeys;
    std::vector<AlphaKey> AlphaKeys;

    static Gradient TwoColors(const Color& from, const Color& to);
    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;

    static void Register(Registry& registry);
};

}

#pragma once
#include "platform/render/Gradient.h"

namespace game::Util {

// Blends two colour ramps key by key; nothing in the game calls it, schemes and tools may.
struct Gradient {
    // Every key time of either ramp, blended by t (0 = a, 1 = b, limited to 0..1).
    static engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t);
    // Only the colour key times; alphas are blended there too.
    static engine::Gradient LerpNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t);
    // Only the alpha key times; colours are blended there too.
    static engine::Gradient LerpNoColor(const engine::Gradient& a, const engine::Gradient& b, float t);

private:
    static engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t, bool noAlpha, bool noColor);
};

}

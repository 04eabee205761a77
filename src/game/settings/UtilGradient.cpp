/*
 * Blends two gradients by sampling both at a shared list of key times and mixing the samples
 * linearly. The public variants differ only in which keys supply those times; the result always
 * carries colour and alpha keys in pairs.
 */
#include "game/settings/UtilGradient.h"

#include <algorithm>
#include <vector>

namespace game::Util {
namespace {

void AddGradientKeyTime(std::vector<float>& times, float time)
{
    // The comparison is exact, so times that differ only by rounding stay separate keys.
    if (std::find(times.begin(), times.end(), time) == times.end())
        times.push_back(time);
}

}

engine::Gradient Gradient::Lerp(const engine::Gradient& a, const engine::Gradient& b, float t) { return Lerp(a, b, t, false, false); }

engine::Gradient Gradient::LerpNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t)
{
    return Lerp(a, b, t, true, false);
}

engine::Gradient Gradient::LerpNoColor(const engine::Gradient& a, const engine::Gradient& b, float t)
{
    return Lerp(a, b, t, false, true);
}

engine::Gradient Gradient::Lerp(const engine::Gradient& a, const engine::Gradient& b, float t, bool noAlpha, bool noColor)
{
    std::vector<float> times;
    if (!noColor) {
        for (const auto& key : a.ColorKeys)
            AddGradientKeyTime(times, key.Time);
        for (const auto& key : b.ColorKeys)
            AddGradientKeyTime(times, key.Time);
    }
    if (!noAlpha) {
        for (const auto& key : a.AlphaKeys)
            AddGradientKeyTime(times, key.Time);
        for (const auto& key : b.AlphaKeys)
            AddGradientKeyTime(times, key.Time);
    }
    // Clamping keeps the mix between the two samples: t = 1.5 gives b, not a colour beyond it.
    t = std::clamp(t, 0.0f, 1.0f);
    engine::Gradient blended;
    for (float time : times) {
        const engine::Color ca = a.Evaluate(time);
        const engine::Color cb = b.Evaluate(time);
        // For red 0.2 in a and 0.6 in b, t = 0.25 gives 0.2 + 0.25 * 0.4 = 0.3.
        const engine::Color c{ca.r + t * (cb.r - ca.r), ca.g + t * (cb.g - ca.g), ca.b + t * (cb.b - ca.b), ca.a + t * (cb.a - ca.a)};
        blended.ColorKeys.push_back({{c.r, c.g, c.b, 1.0f}, time});
        blended.AlphaKeys.push_back({c.a, time});
    }
    return blended;
}

}

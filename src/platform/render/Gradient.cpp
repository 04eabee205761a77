/*
 * Evaluates a colour ramp by running the same key search twice, once over the colour keys and once
 * over the alpha keys, so the two lists may differ in length and timing. It also builds two-colour
 * ramps and registers the key types for reflection.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

#include "platform/reflect/Registry.h"

namespace engine {
namespace {

template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Get get)
{
    if (keys.empty())
        return fallback;
    const auto earlier = [](const Key& a, const Key& b) { return a.Time < b.Time; };
    // The search below needs rising times. Unsorted keys are sorted in a copy, and the stable sort
    // keeps keys of equal time in their given order, which decides the two sides of a hard step.
    if (!std::is_sorted(keys.begin(), keys.end(), earlier)) {
        std::vector<Key> sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(), earlier);
        return Sample(sorted, time, fallback, get);
    }
    if (time <= keys.front().Time)
        return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].Time)
            continue;
        const float span = keys[i].Time - keys[i - 1].Time;
        // Between keys at 0.2 and 0.6, time 0.3 gives t = 0.25.
        const float t = span > 0.0f ? (time - keys[i - 1].Time) / span : 1.0f;
        const Value a = get(keys[i - 1]);
        const Value b = get(keys[i]);
        return a + (b - a) * t;
    }
    return get(keys.back());
}

}

Gradient Gradient::TwoColors(const Color& from, const Color& to)
{
    Gradient gradient;
    gradient.ColorKeys = {{from, 0.0f}, {to, 1.0f}};
    gradient.AlphaKeys = {{from.a, 0.0f}, {to.a, 1.0f}};
    return gradient;
}

Color Gradient::Evaluate(float time) const
{
    // Without colour keys the ramp is white, and without alpha keys opaque. The alpha inside a
    // colour key is ignored here.
    const glm::vec3 rgb = Sample(ColorKeys, time, glm::vec3(1.0f), [](const ColorKey& key) {
        return glm::vec3(key.Value.r, key.Value.g, key.Value.b);
    });
    const float alpha = Sample(AlphaKeys, time, 1.0f, [](const AlphaKey& key) { return key.Alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

void Gradient::Register(Registry& registry)
{
    registry.Record<ColorKey>("GradientColorKey").Field("Color", &ColorKey::Value).Field("Time", &ColorKey::Time);
    registry.Record<AlphaKey>("GradientAlphaKey").Field("Alpha", &AlphaKey::Alpha).Field("Time", &AlphaKey::Time);
    registry.Record<Gradient>("Gradient").Field("ColorKeys", &Gradient::ColorKeys).Field("AlphaKeys", &Gradient::AlphaKeys);
}

}

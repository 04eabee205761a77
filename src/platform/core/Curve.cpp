/*
 * Keeps keys sorted by time and evaluates the cubic between the two around a given time. The
 * constructor and AddKey both keep the order that Evaluate's binary search needs.
 */
#include "platform/core/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys))
{
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
}

Curve Curve::Linear(float time0, float value0, float time1, float value1)
{
    const float span = time1 - time0;
    const float slope = span != 0.0f ? (value1 - value0) / span : 0.0f;
    return Curve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

Curve Curve::Constant(float value) { return Curve({{0.0f, value, 0.0f, 0.0f}}); }

void Curve::AddKey(Key key)
{
    // A key with the time of an existing one goes after it, matching the stable sort.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.Time, [](float time, const Key& k) { return time < k.Time; });
    keys_.insert(at, key);
}

float Curve::Evaluate(float time) const
{
    if (keys_.empty())
        return 0.0f;
    if (time <= keys_.front().Time)
        return keys_.front().Value;
    if (time >= keys_.back().Time)
        return keys_.back().Value;
    // The end checks leave time strictly between the first and last key, so next has a key before
    // it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.Time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.Time - a.Time;
    if (span <= 0.0f)
        return b.Value;
    const float t = (time - a.Time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per unit of time, so span scales them to t. Linear(0, 0, 2, 4) at 1
    // gives 0.5 + 2 - 0.5 = 2.
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

}

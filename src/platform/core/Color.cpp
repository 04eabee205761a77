/*
 * Blends two colours channel by channel, alpha included, without clamping t.
 */
#include "platform/core/Color.h"

namespace engine {

Color Color::Lerp(const Color& from, const Color& to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}

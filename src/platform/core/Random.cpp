#include "platform/core/Random.h"

#include "platform/core/Engine.h"

namespace engine {
namespace {
// Our own mapping from raw bits, so draws do not depend on the standard library's distributions.
double Unit()
{
    return static_cast<double>(Engine::Current().GetRandom().Next() >> 11) * (1.0 / 9007199254740992.0);
}
}

void Random::Seed(std::uint64_t seed) { Engine::Current().GetRandom().generator.seed(seed); }

float Random::Value() { return static_cast<float>(Unit() * (9007199254740992.0 / 9007199254740991.0)); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Engine::Current().GetRandom().Next() % span));
}

}

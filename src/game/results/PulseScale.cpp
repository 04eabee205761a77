/*
 * Scales an element along a sine wave around the size it had at Awake.
 */
#include "game/results/PulseScale.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void PulseScale::Awake() { restScale_ = GetTransform().LocalScale(); }

void PulseScale::Update()
{
    // Wrapping at one full cycle leaves no jump in the sine and keeps the phase small, so float
    // precision does not fade over time.
    phase_ = std::fmod(phase_ + Rate * engine::Time::UnscaledDeltaTime(), 1.0f);
    GetTransform().SetLocalScale(restScale_ * (1.0f + Amount * std::sin(phase_ * glm::two_pi<float>())));
}

void PulseScale::OnDisable()
{
    // The next enable then starts from the rest size.
    phase_ = 0.0f;
    GetTransform().SetLocalScale(restScale_);
}

void PulseScale::Register(engine::Registry& registry)
{
    registry.Component<PulseScale>("PulseScale").Field("Amount", &PulseScale::Amount).Field("Rate", &PulseScale::Rate);
}

}

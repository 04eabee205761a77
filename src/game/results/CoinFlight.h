#pragma once
#include <functional>

#include "platform/tween/TweenSequence.h"

namespace engine {
class GameObject;
class Transform;
}

namespace game {

// One flying coin of a payout: a short random hop out of the element towards the counter, then
// the flight into it; at the landing the coin is removed, landed runs and a light haptic taps.
engine::SequenceHandle FlyCoin(engine::GameObject& coin, const engine::Transform& from, const engine::Transform& to,
                               std::function<void()> landed);

}

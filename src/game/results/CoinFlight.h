#pragma once
#include <functional>

#include "platform/tween/TweenSequence.h"

namespace engine {
class GameObject;
class Transform;
}

namespace game {

// The shape of a coin's flight: how far towards the counter the first hop goes (plus up to 0.2 at
// random), how wide its random shift is, and how much longer the flight into the counter takes.
struct CoinHop {
    float Fraction = 0.1f;
    float ShiftScale = 1.0f;
    float ExtraSeconds = 0.0f;
};

// One flying coin of a payout: a short random hop out of the element towards the counter, then
// the flight into it; at the landing the coin is removed, landed runs and a light haptic taps.
engine::SequenceHandle FlyCoin(engine::GameObject& coin, const engine::Transform& from, const engine::Transform& to,
                               std::function<void()> landed, const CoinHop& hop = {});

}

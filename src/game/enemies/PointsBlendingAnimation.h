#pragma once
#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// Moves its object back and forth between two points along a curve over its clock (an IK target
// that a limb follows, for example).
class PointsBlendingAnimation : public engine::Component {
public:
    engine::Ref<engine::GameObject> FirstPoint;
    engine::Ref<engine::GameObject> EndPoint;
    // The curve's clock.
    float CurentValue = 0.0f;
    // Clock rate per second.
    float SpeedAnimation = 0.5f;
    float RandomSpeedValue = 0.2f;
    // Blend factor (0 at FirstPoint, 1 at EndPoint) over the clock.
    engine::Curve Curva;
    bool CanPlay = true;

    // Speeds the clock up a little on every call, then plays when allowed.
    void PlayAnimation();
    void StopPlay() { NeedPlay_ = false; }

    bool IsPlaying() const { return NeedPlay_; }

    static void Register(engine::Registry& registry);

private:
    engine::Sequence AnimationBlending();

    bool NeedPlay_ = false;
};

}

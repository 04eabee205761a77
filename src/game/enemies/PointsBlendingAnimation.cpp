/*
 * Moves its object between two points along a curve. PlayAnimation adds a random amount to the
 * speed and, if CanPlay allows, starts a sequence that runs while NeedPlay_ holds. Each pass
 * advances CurentValue, waits for the end of the frame and places the object.
 */
#include "game/enemies/PointsBlendingAnimation.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void PointsBlendingAnimation::PlayAnimation()
{
    SpeedAnimation += engine::Random::Range(0.0f, RandomSpeedValue);
    if (!CanPlay)
        return;
    NeedPlay_ = true;
    StartSequence(AnimationBlending());
}

engine::Sequence PointsBlendingAnimation::AnimationBlending()
{
    co_await engine::EndOfFrame();
    while (NeedPlay_) {
        CurentValue += engine::Time::DeltaTime() * SpeedAnimation;
        co_await engine::EndOfFrame();
        // With a point missing the clock still advances but the object stays put; the wait above
        // keeps this loop from spinning within one frame.
        if (!FirstPoint || !EndPoint)
            continue;
        const float blend = Curva.Evaluate(CurentValue);
        // Both transforms are read anew on each pass, so the object follows points that move.
        const engine::Transform& from = FirstPoint->GetTransform();
        const engine::Transform& to = EndPoint->GetTransform();
        // The clamp keeps the position on the segment: a curve value of 1.2 gives EndPoint's
        // position.
        GetTransform().SetPositionAndRotation(from.Position() + (to.Position() - from.Position()) * std::clamp(blend, 0.0f, 1.0f),
                                              glm::slerp(from.Rotation(), to.Rotation(), blend));
    }
}

void PointsBlendingAnimation::Register(engine::Registry& registry)
{
    registry.Component<PointsBlendingAnimation>("PointsBlendingAnimation")
        .Field("FirstPoint", &PointsBlendingAnimation::FirstPoint)
        .Field("EndPoint", &PointsBlendingAnimation::EndPoint)
        .Field("CurentValue", &PointsBlendingAnimation::CurentValue)
        .Field("SpeedAnimation", &PointsBlendingAnimation::SpeedAnimation)
        .Field("RandomSpeedValue", &PointsBlendingAnimation::RandomSpeedValue)
        .Field("Curva", &PointsBlendingAnimation::Curva)
        .Field("CanPlay", &PointsBlendingAnimation::CanPlay)
        .Method("PlayAnimation", &PointsBlendingAnimation::PlayAnimation)
        .Method("StopPlay", &PointsBlendingAnimation::StopPlay);
}

}

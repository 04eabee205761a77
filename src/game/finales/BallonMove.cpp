/*
 * Drives a balloon along a line with one number, CurentPosition, which is 0 at StartPoint and 1 at
 * FinishPoint. Start derives it from where the balloon was placed; Update then advances it,
 * reverses near an end and eases the transform toward the matching point. Every turn draws a new
 * margin, which shifts the next turning point.
 */
#include "game/finales/BallonMove.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void BallonMove::Start() { SetStart(); }

void BallonMove::SetStart()
{
    if (!StartPoint || !FinishPoint)
        return;
    const float a = StartPoint->Position().x;
    const float b = FinishPoint->Position().x;
    const float v = GetTransform().Position().x;
    // Measured along x alone: between 2 and 6, a balloon at 3 starts at 0.25. Equal x values would
    // divide by zero, so they start at 0.
    CurentPosition = a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

void BallonMove::RecalculateClamped() { CurentClamped = engine::Random::Range(0.0f, MaxClampedValue); }

void BallonMove::ChangeDirection()
{
    GoUp = !GoUp;
    RecalculateClamped();
}

void BallonMove::Update()
{
    if (!StartPoint || !FinishPoint)
        return;
    const float step = Speed * SpeedMoveCorve.Evaluate(CurentPosition * (1.0f + CurentClamped)) * engine::Time::DeltaTime();
    if (GoUp) {
        CurentPosition += step;
        // With a margin of 0.1 the climb turns once past 0.9.
        if (CurentPosition > 1.0f - CurentClamped)
            ChangeDirection();
    } else {
        CurentPosition -= step;
        if (CurentPosition < CurentClamped)
            ChangeDirection();
    }
    const glm::vec3 start = StartPoint->Position();
    // A step can carry the position past an end before the turn, so the target is held on the
    // segment.
    const glm::vec3 target = start + (FinishPoint->Position() - start) * std::clamp(CurentPosition, 0.0f, 1.0f);
    engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + (target - transform.Position()) * 0.7f);
}

void BallonMove::Register(engine::Registry& registry)
{
    registry.Component<BallonMove>("BallonMove")
        .Field("StartPoint", &BallonMove::StartPoint)
        .Field("FinishPoint", &BallonMove::FinishPoint)
        .Field("SpeedMoveCorve", &BallonMove::SpeedMoveCorve)
        .Field("Speed", &BallonMove::Speed)
        .Field("MaxClampedValue", &BallonMove::MaxClampedValue)
        .Method("RecalculateClamped", &BallonMove::RecalculateClamped)
        .Method("ChangeDirection", &BallonMove::ChangeDirection);
}

}

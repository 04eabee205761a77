#pragma once
#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Transform;
}

namespace game {

// Floats a balloon back and forth between two points, turning short of either end by a random
// margin so a field of balloons never moves in step.
class BallonMove : public engine::Component {
public:
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> FinishPoint;
    engine::Curve SpeedMoveCorve;
    float Speed = 10.0f;
    float MaxClampedValue = 0.1f;

    void Start() override;
    void Update() override;

    void SetStart();
    void RecalculateClamped();
    void ChangeDirection();
    float Position() const { return CurentPosition; }

    static void Register(engine::Registry& registry);

private:
    float CurentClamped = 0.0f;
    bool GoUp = true;
    float CurentPosition = 0.5f;
};

}

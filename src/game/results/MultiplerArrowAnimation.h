#pragma once
#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Text;
class Transform;
}

namespace game {

// The arrow that swings over the win screen's multiplier bar (×2 at the ends, ×5 in the middle)
// and shows the amount it would pay where it stands.
class MultiplerArrowAnimation : public engine::Component {
public:
    engine::Ref<engine::Transform> MovingArrow;
    // Speed factor by the arrow's place on the bar (0..1).
    engine::Curve MoveSpeedArrow = engine::Curve::Constant(1.0f);
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> EndPoint;
    // Bar lengths per second.
    float SpeedMove = 1.0f;
    // 0 at StartPoint, 1 at EndPoint; overshoots by at most one step before turning.
    float CurentMovingValue = 0.5f;
    bool IsForward = true;
    engine::Ref<engine::Text> MoneyText;
    int MoneyOperationCount = 100;
    bool Moving = true;

    void Update() override;

    void SetData();
    float GetRealValue() const { return RealValueAt(CurentMovingValue); }
    int GetMultiplerValue() const { return MultiplerValueAt(CurentMovingValue); }
    void StopMoving() { Moving = false; }

    // The continuous multiplier at a place on the bar: 2 at the ends, 5 in the middle.
    static float RealValueAt(float place);
    // What the bar pays at a place: the continuous value rounded, ties to even.
    static int MultiplerValueAt(float place);
    // amount × multiplier rounded to the nearest coin, ties to even.
    static int Multiply(float multiplier, int amount);

    static void Register(engine::Registry& registry);
};

}

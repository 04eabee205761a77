#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Sequence.h"

namespace engine {
class Registry;
}

namespace game {

// The finale's helicopter: takes off with the player rig aboard along three designer curves.
class HelicopterFlayObjective : public engine::Component {
public:
    float FlaySpeed = 1.0f;
    engine::Curve XSpeedCurve;
    engine::Curve YSpeedCurve;
    engine::Curve ZSpeedCurve;

    void Flay(std::function<void()> callback);
    void TestFlay() { Flay({}); }
    bool IsFlaying() const { return flaying_; }

    static void Register(engine::Registry& registry);

private:
    engine::Sequence Flight(std::function<void()> callback);

    bool flaying_ = false;
};

}

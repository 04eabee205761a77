#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class IkTests;
class PointsBlendingAnimation;

// Switches an enemy's limb IK and its target's back-and-forth on or off at start, by the
// remotely decided test flag cached in the progress store.
class EnemyDisableIKPossAB : public engine::Component {
public:
    engine::Ref<IkTests> IksComponent;
    engine::Ref<PointsBlendingAnimation> animations;

    void Start() override { Set(); }
    void Set();

    static void Register(engine::Registry& registry);
};

}

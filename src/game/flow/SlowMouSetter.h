#pragma once
#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"

namespace game {

// Slow motion between a throw and its hit, where the level allows it.
class SlowMouSetter : public engine::Component {
public:
    static SlowMouSetter* Instance();

    engine::SceneEvent OnSlowMowEnabled;
    engine::SceneEvent OnSlowMowDisabled;
    float SlowMowValue = 0.2f;
    bool CanSeet = false;

    void Awake() override;

    void SetSlowMou();
    void UnsetSlowMou();

    static void Register(engine::Registry& registry);
};

}

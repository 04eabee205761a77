#pragma once
#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"

namespace game {

// Slow motion between a throw and its hit, where the level allows it.
class SlowMouSetter : public engine::Component {
public:
    static SlowMouSetter* Instance();

    engine::SceneEvent OnSlowMowEnabled;
    engine::SceneEvent OnSlowMowDisabled;
    float SlowMowValue = 0.2f;
    bool CanSeet = false;
    // A dart that misses everything would leave the game slowed until the next hit; slow motion
    // therefore ends by itself after this many seconds of real time spent slowed (frozen time not counted).
    float MaxSlowRealSeconds = 1.5f;

    void Awake() override;
    void OnDestroy() override;

    void SetSlowMou();
    void UnsetSlowMou();

    static void Register(engine::Registry& registry);

private:
    engine::Sequence EndWhenTooLong();

    engine::SequenceId timeout_ = 0;
    bool slowOn_ = false;
};

}

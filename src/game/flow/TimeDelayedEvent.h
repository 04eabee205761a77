#pragma once
#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"

namespace game {

// Raises its event a number of game seconds after each start; several delays may run at once.
class TimeDelayedEvent : public engine::Component {
public:
    float Time = 0.0f;
    engine::SceneEvent OnDelayFinish;
    bool StartOnPlay = false;

    void Start() override;

    void StartEvent();
    void StartWithoutDelay() { OnDelayFinish.Invoke(); }

    static void Register(engine::Registry& registry);

private:
    engine::Sequence Delay();
};

}

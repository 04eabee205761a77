#pragma once
#include "platform/core/Component.h"
#include "platform/core/Notification.h"

namespace engine {
class Registry;
}

namespace game {

// Debug scenes: when the remote values are ready, writes the six remote test flags to the error log
// as "label" + True/False, so a tester sees what the publisher sent.
class TestingGroupKeysOnRemoteConfig : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    void OnRemoteReady(bool isReady);

    static void Register(engine::Registry& registry);

private:
    engine::ListenerId listener_ = 0;
};

}

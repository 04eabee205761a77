#pragma once
#include "platform/core/Component.h"
#include "platform/core/Notification.h"

namespace engine {
class Registry;
}

namespace game {

// Re-applies the test group pinned from the QA menu (and the pinned visible-text and mid-level
// pop-up choices) each time remote configuration has written its flags, so a pinned group wins
// over the remote one.
class TestingRemoteOverride : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // 1, 2, 3 pin groups "A", "B", "C"; -1 unpins the group and the visible-text and mid-level
    // pop-up choices.
    static void SetNewGroup(int newGroupId);
    // Pins whether levels may offer the mid-level power-up pop-up, in force at once and after every
    // later remote write (the shipped flags keep it off, so testers could never see it).
    static void PinMidLevelPopUp(bool show);
    void SetNewData();

    static void Register(engine::Registry& registry);

private:
    engine::ListenerId listener_ = 0;
};

}

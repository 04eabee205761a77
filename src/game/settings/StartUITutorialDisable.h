#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Notification.h"

namespace engine {
class Registry;
}

namespace game {

// The start screen's hint (how to start): hidden on the listed levels and while an offer screen
// covers the start screen.
class StartUITutorialDisable : public engine::Component {
public:
    static StartUITutorialDisable* Instance();

    std::vector<int> DisableLevels;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Check();
    void OpenedUI();
    void Disable();
    void TrayToEnable();

    static void Register(engine::Registry& registry);

private:
    bool ExcludedHere() const;

    engine::ListenerId opened_ = 0;
    engine::ListenerId closed_ = 0;
};

}

#pragma once
#include "platform/core/Component.h"

namespace game {

// Closes a finished level from the win or lose screen: an interstitial advert, then the game scene again.
class RestartButton : public engine::Component {
public:
    bool IsLose = true;

    void Start() override;

    void Click();

    static void Register(engine::Registry& registry);

private:
    bool clicked_ = false;
};

}

#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

// The rating step after a win: on listed levels the publisher's rate-us prompt, on others the
// game's own pop-up that leads to it (only online, when the SDK allows, and never after the
// player declined for good). Levels are the saved level once the win has advanced it.
class RateUsSettings : public engine::Component {
public:
    static RateUsSettings* Instance();

    std::vector<int> ShowedLevel;
    std::vector<int> ShowedLevelOwn;
    engine::TemplateKey OwnPupUp;
    std::function<void()> Calback;

    void Awake() override;

    // True when a rating step began: callAfterClose then comes when it is over.
    bool CeckToShow(std::function<void()> callAfterClose);
    void ShowRateUs(std::function<void()> callAfterClose);
    void ShowRateUsOwn(std::function<void()> callAfterClose);
    static bool CanShow();

    static void Register(engine::Registry& registry);
};

}

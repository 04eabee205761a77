#pragma once
#include <string>

#include "platform/core/Component.h"

namespace game {

// The analytics front: turns game moments into the SDK's progression and named events, each with
// the player's mission number (the saved level plus one).
class ClickInvoke : public engine::Component {
public:
    // The live front, or null; callers skip logging without one.
    static ClickInvoke* Instance();

    bool IsRetry = false;

    void Awake() override;
    void Start() override;

    void OnLevelLoaded();
    void LevelStarted();
    void LevelPassed();
    // place is the route position; it is not logged.
    void LevelFilled(float place);
    // "!" as place suppresses the event.
    void SendPlatformStarted(const std::string& place);
    void SendPlatformFinished(const std::string& place);
    void ShopActionEvent(const std::string& data);
    void ShopVisitEvent();
    void RVClickedEvent(const std::string& place, int ready);
    void RVClickedEvent(const std::string& place, int ready, int level);
    void RVWatchedEvent(const std::string& place);
    void RVWatchedEvent(const std::string& place, int level);
    void RVImpresionEvent(const std::string& place, int level);
};

}

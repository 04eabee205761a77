#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class BalonObjective;
class HeadshootAnimationUI;

// The balloon finale's offer of five more darts for a watched rewarded advert, once per finale.
// Five icons fly to the dart counter and each one landing adds a dart. The darts are the player's
// the moment the advert is watched, so those still owed when the flight is cut short (no icons to
// fly, the finish begun, the offer removed with its scene) are added then, each exactly once.
class MoreBallonsUI : public engine::Component {
public:
    static constexpr int kDartsPerAdvert = 5;

    engine::Ref<BalonObjective> Objective;
    engine::Ref<HeadshootAnimationUI> Animation;

    void Clicked();
    virtual void OnRewardedAdsResult(bool isSuccess);
    void Disable();
    bool WasRewarded() const { return rewarded_; }
    // Adds every dart still owed at once.
    void PayOwed();

    void OnDestroy() override;

    static void Register(engine::Registry& registry);

private:
    void LandOne();

    bool rewarded_ = false;
    int owed_ = 0;
};

}

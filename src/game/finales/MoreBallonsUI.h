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
// The darts are the player's the moment the advert is watched; the flying icons only show them
// arriving, so a finale that ends before they land has not lost any.
class MoreBallonsUI : public engine::Component {
public:
    static constexpr int kDartsPerAdvert = 5;

    engine::Ref<BalonObjective> Objective;
    engine::Ref<HeadshootAnimationUI> Animation;

    void Clicked();
    virtual void OnRewardedAdsResult(bool isSuccess);
    void Disable();
    bool WasRewarded() const { return rewarded_; }

    static void Register(engine::Registry& registry);

private:
    bool rewarded_ = false;
};

}

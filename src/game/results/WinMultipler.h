#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class GameObject;
class Registry;
class Text;
}

namespace game {

class MoneyGoCookyAnimation;
class MultiplerArrowAnimation;

// The win screen's payout: the level's coins as they are (no-thanks), or multiplied by the arrow's
// band after a watched rewarded advert, flown to the coin counter; then OnFinishAnimations.
// One payout per screen: a second tap or an advert result arriving after a payout began pays nothing,
// and no-thanks waits while the advert is on screen.
class WinMultipler : public engine::Component {
public:
    engine::Ref<engine::Text> EarnedMoneyT;
    engine::Ref<engine::Text> EarnedKillsT;
    engine::Ref<MultiplerArrowAnimation> ArrowAnimationMultiple;
    engine::Ref<MoneyGoCookyAnimation> MoneyMoveAnimationRewarded;
    engine::Ref<MoneyGoCookyAnimation> MoneyMoveAnimationSimple;
    engine::Ref<engine::GameObject> CloseAfterClick;
    // The arrow's bar and the advert button: shown only when the level earned coins, since no
    // multiplier makes anything of none and an advert for "+0" would be watched for nothing.
    std::vector<engine::Ref<engine::GameObject>> MultiplyOffer;
    // The no-thanks button's label: with no offer to decline it only leads on.
    engine::Ref<engine::Text> NoThanksText;
    float DelayAfterAnimationFinish = 1.5f;
    engine::SceneEvent OnFinishAnimations;

    void Start() override;

    void Set();
    void ClickedNoThanks();
    void ClickedRewarded();
    void OnRewardedAdsResult(bool isSuccess);
    void AnimationAreFinsih();
    void RestartAfter();
    int GetMoneyResult() const { return ResultedMoney; }
    // There are coins to multiply.
    static bool CanMultiply();
    // A payout has begun (plain or multiplied).
    bool IsPaying() const { return paying_; }

    static void Register(engine::Registry& registry);

private:
    void Pay(MoneyGoCookyAnimation* flight, int amount);

    int ResultedMoney = 0;
    bool paying_ = false;
    bool advertShowing_ = false;
};

}

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// The lose screen: a revive for a watched rewarded advert (as often as adverts are watched), or a
// restart of the same level through an interstitial. A revive only ever raises a dead player,
// so a double tap or an advert result arriving late cannot revive twice or skip a second arena.
class LoseUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> ButtonRestart;
    engine::Ref<engine::GameObject> RewardedButton;

    void Start() override;

    void ClickedAdd();
    void OnRewardedAdsResult(bool isSuccess);
    void ClickedNoThanks() { SetToRestart(); }
    void SetToRestart();
    bool IsRestarting() const { return restarting_; }

    static void Register(engine::Registry& registry);

private:
    bool restarting_ = false;
};

}

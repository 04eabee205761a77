#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/reflect/Codec.h"

namespace engine {
class Registry;
class Transform;
}

namespace game {

class CoinPayout;

// Called once when a coin flight is over.
using OnFinishCalback = std::function<void()>;

// Pays coins by flying coin pictures from this element to the coin counter. The whole amount is
// saved once when the flight starts; the counter grows as each coin lands, with a light haptic tap,
// and the remainder lands at the end. A flight cut short (its element hidden or removed, a scene
// reload) lands at once whatever is still flying; its callback is then not called.
class MoneyGoCookyAnimation : public engine::Component {
public:
    engine::Ref<engine::Transform> GoPosition;
    engine::TemplateKey ParticleObject;
    int TestValue = 100;

    void OnDisable() override;

    void PlayAnimation(int Value, OnFinishCalback finish);
    engine::Sequence PlayAnimations(int size, OnFinishCalback finish);
    void AnimationMoneyIsFinish(int restSize, const OnFinishCalback& finish);
    void TestAnimation();

    // Coins still flying to the counter, across every flight under way.
    int OwedCoins() const;

    static void Register(engine::Registry& registry);

private:
    std::shared_ptr<CoinPayout> Open(int amount);
    void Close(const std::shared_ptr<CoinPayout>& payout);
    void LaunchCoin(const std::shared_ptr<CoinPayout>& payout, int share);

    std::vector<std::shared_ptr<CoinPayout>> open_;
};

}

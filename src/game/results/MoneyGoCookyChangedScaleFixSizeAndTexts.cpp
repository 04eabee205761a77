#include "game/results/MoneyGoCookyChangedScaleFixSizeAndTexts.h"

#include <algorithm>
#include <string>

#include "game/hud/HeadshootCounter.h"
#include "game/results/CoinFlight.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

constexpr int kMaxCountedCoins = 50;
constexpr float kCountedCoinPause = 0.25f;
constexpr int kMaxBaseCount = 10000;
// A shorter hop than a payout's, with the shift halved and a slower flight into the label.
constexpr CoinHop kCountingHop{0.2f, 0.5f, 0.2f};

}

void MoneyGoCookyChangedScaleFixSizeAndTexts::PlayAnimation(int Value, OnFinishCalback finish)
{
    Sets();
    if (!IsActiveAndEnabled()) {
        AnimationMoneyIsFinish(0, finish);
        return;
    }
    StartSequence(PlayAnimations(Value, std::move(finish)));
}

engine::Sequence MoneyGoCookyChangedScaleFixSizeAndTexts::PlayAnimations(int size, OnFinishCalback finish)
{
    const int coins = std::clamp(size, 0, kMaxCountedCoins);
    if (coins == 0) {
        co_await engine::NextFrame();
        AnimationMoneyIsFinish(0, finish);
        co_return;
    }
    for (int coin = 0; coin < coins; ++coin) {
        LaunchCoin();
        if (coin + 1 < coins)
            co_await engine::WaitSeconds(kCountedCoinPause);
    }
    co_await engine::WaitSeconds(coins * 0.05f + 0.4f);
    // The last coins fly longer than that wait: the labels are final only once they are in.
    co_await engine::WaitUntil([this] { return flying_ == 0; });
    AnimationMoneyIsFinish(0, finish);
}

void MoneyGoCookyChangedScaleFixSizeAndTexts::AnimationMoneyIsFinish(int, const OnFinishCalback& finish)
{
    if (finish)
        finish();
}

void MoneyGoCookyChangedScaleFixSizeAndTexts::TestAnimation() { PlayAnimation(TestValue, nullptr); }

void MoneyGoCookyChangedScaleFixSizeAndTexts::Sets()
{
    BaseTextCount = HeadshootCounter::CurentHeadshoot();
    ResultTextCount = 0;
    UpdateTexts();
}

void MoneyGoCookyChangedScaleFixSizeAndTexts::UpdateTexts()
{
    BaseTextCount = std::clamp(BaseTextCount, 0, kMaxBaseCount);
    ResultTextCount = std::clamp(ResultTextCount, 0, std::max(MaxValue, 0));
    if (BaseText)
        BaseText->SetText("+" + std::to_string(BaseTextCount));
    if (ResultText)
        ResultText->SetText(std::to_string(ResultTextCount));
}

void MoneyGoCookyChangedScaleFixSizeAndTexts::LaunchCoin()
{
    engine::GameObject* coin = ParticleObject.Key.empty() ? nullptr : engine::Assets().Instantiate(ParticleObject, &GetTransform());
    if (!coin || !GoPosition) {
        if (coin)
            GetEngine().Destroy(*coin);
        Landed();
        engine::Haptics::LightImpact();
        return;
    }
    engine::Tweens::Scale(coin->GetTransform(), FinalScale, 0.2f);
    ++flying_;
    const engine::Ref<MoneyGoCookyChangedScaleFixSizeAndTexts> self(this);
    FlyCoin(*coin, GetTransform(), *GoPosition, [self] {
        if (MoneyGoCookyChangedScaleFixSizeAndTexts* owner = self.Get()) {
            --owner->flying_;
            owner->Landed();
        }
    }, kCountingHop);
}

void MoneyGoCookyChangedScaleFixSizeAndTexts::Landed()
{
    --BaseTextCount;
    ++ResultTextCount;
    UpdateTexts();
    if (animGoMoney)
        animGoMoney->SetTrigger("Play");
}

void MoneyGoCookyChangedScaleFixSizeAndTexts::Register(engine::Registry& registry)
{
    registry.Component<MoneyGoCookyChangedScaleFixSizeAndTexts>("MoneyGoCookyChangedScaleFixSizeAndTexts")
        .Field("GoPosition", &MoneyGoCookyChangedScaleFixSizeAndTexts::GoPosition)
        .Field("ParticleObject", &MoneyGoCookyChangedScaleFixSizeAndTexts::ParticleObject)
        .Field("TestValue", &MoneyGoCookyChangedScaleFixSizeAndTexts::TestValue)
        .Field("FinalScale", &MoneyGoCookyChangedScaleFixSizeAndTexts::FinalScale)
        .Field("BaseText", &MoneyGoCookyChangedScaleFixSizeAndTexts::BaseText)
        .Field("ResultText", &MoneyGoCookyChangedScaleFixSizeAndTexts::ResultText)
        .Field("animGoMoney", &MoneyGoCookyChangedScaleFixSizeAndTexts::animGoMoney)
        .Field("MaxValue", &MoneyGoCookyChangedScaleFixSizeAndTexts::MaxValue)
        .Method("TestAnimation", &MoneyGoCookyChangedScaleFixSizeAndTexts::TestAnimation)
        .Method("Sets", &MoneyGoCookyChangedScaleFixSizeAndTexts::Sets)
        .Method("UpdateTexts", &MoneyGoCookyChangedScaleFixSizeAndTexts::UpdateTexts);
}

}

/*
 * Runs each payout as its own sequence: coins gather at the waypoints, then fly to the counter and
 * credit their shares on landing. A CoinPayout carries the amount and is shared by the sequence,
 * the flight callbacks and open_, the list of payouts still under way. OwedCoins sums that list
 * and OnDisable settles it, so a payout must stay listed until its last coin is in.
 */
#include "game/results/MoneyGoAnimation.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/results/CoinPayout.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/Haptics.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/Tweens.h"

namespace game {

void MoneyGoAnimation::OnDisable()
{
    std::vector<std::shared_ptr<CoinPayout>> interrupted;
    // Swapping empties open_ before the first Settle, so OwedCoins no longer counts these payouts
    // and the loop walks a list nothing else can change.
    interrupted.swap(open_);
    for (const std::shared_ptr<CoinPayout>& payout : interrupted)
        payout->Settle();
}

void MoneyGoAnimation::PlayAnimation(int amountMoney)
{
    auto payout = std::make_shared<CoinPayout>(amountMoney);
    // A hidden element cannot run the flight, so the payout is settled on the spot and never
    // enters open_.
    if (!IsActiveAndEnabled()) {
        payout->Settle();
        return;
    }
    // Listed before the sequence starts, so hiding the element during the first wait still settles
    // it. The copy must also come before the move below, which leaves this pointer empty.
    open_.push_back(payout);
    StartSequence(Pay(std::move(payout)));
}

void MoneyGoAnimation::TestAnimation() { PlayAnimation(TestSum); }

int MoneyGoAnimation::OwedCoins() const
{
    int owed = 0;
    for (const std::shared_ptr<CoinPayout>& payout : open_)
        owed += payout->Owed();
    return owed;
}

engine::Sequence MoneyGoAnimation::Pay(std::shared_ptr<CoinPayout> payout)
{
    co_await engine::EndOfFrame();
    const int waypoints = static_cast<int>(MoneyMoveTransform.size());
    const int amount = payout->Amount();
    // Integer division leaves a remainder that is credited separately: 103 coins over 10 waypoints
    // give shares of 10 and a rest of 3. With no waypoints the share is 0 and the rest is the
    // whole amount.
    const int share = waypoints > 0 ? amount / waypoints : 0;
    const int rest = waypoints > 0 ? amount % waypoints : amount;
    const glm::vec3 spawn = SpawnPoint ? SpawnPoint->Position() : GetTransform().Position();
    std::vector<engine::Ref<engine::GameObject>> coins;
    for (const engine::Ref<engine::Transform>& waypoint : MoneyMoveTransform) {
        engine::GameObject* coin = Coin.Empty() ? nullptr : engine::Assets().Instantiate(Coin, &GetTransform());
        if (coin && waypoint) {
            coin->GetTransform().SetPosition(spawn);
            engine::Tweens::Move(coin->GetTransform(), waypoint->Position(),
                                 FlightSeconds(spawn, waypoint->Position(), GoSpeedToMovepoint));
        }
        // An empty entry is kept for a coin that could not be made, so the list has one entry per
        // waypoint and the shares still add up to the amount.
        coins.emplace_back(coin);
        co_await engine::WaitSeconds(engine::Random::Range(SpownTimeDelayMin, SpownTimeDelayMax));
    }
    co_await engine::WaitSeconds(DelayAfterSpawn);
    const glm::vec3 counter = GoPoint ? GoPoint->Position() : GetTransform().Position();
    float firstLands = 0.0f;
    // Shared with the flights, which may outlive this sequence when the element is hidden.
    const auto flying = std::make_shared<int>(0);
    for (const engine::Ref<engine::GameObject>& coin : coins) {
        if (!coin) {
            // A coin that could not be made lands its share at once.
            payout->Credit(share);
            engine::Haptics::LightImpact();
            continue;
        }
        engine::Transform& coinTransform = coin->GetTransform();
        // Stops the gathering move if it is still running, otherwise two tweens would pull the
        // same coin to different places.
        engine::Tweens::Kill(coinTransform);
        const float seconds = FlightSeconds(coinTransform.Position(), counter, GoSpeedToFinishPoint);
        if (&coin == &coins.front())
            firstLands = engine::Time::GameTime() + seconds;
        ++*flying;
        engine::TweenHandle flight = engine::Tweens::Move(coinTransform, counter, seconds);
        // Captures the payout and the counter by value and not this, so a landing works even after
        // the sequence has stopped or the component is gone.
        flight->OnComplete([payout, share, coin, flying] {
            payout->Credit(share);
            --*flying;
            if (engine::GameObject* landed = coin.Get())
                landed->GetEngine().Destroy(*landed);
            engine::Haptics::LightImpact();
        });
        co_await engine::WaitSeconds(engine::Random::Range(DelayMoveMin, DelayMoveMax));
    }
    // Launching the other coins has already used up part of the first flight, so only what is left
    // is waited for; a zero or negative value means that coin is already due.
    const float firstLeft = firstLands - engine::Time::GameTime();
    if (firstLeft > 0.0f)
        co_await engine::WaitSeconds(firstLeft);
    payout->Credit(rest);
    // Named, not a temporary of the co_await: the compiler mishandles owning temporaries there.
    std::function<bool()> allLanded = [flying] { return *flying == 0; };
    co_await engine::WaitUntil(std::move(allLanded));
    // Removed only after the last landing, so until then OwedCoins includes this payout and
    // OnDisable can settle it.
    std::erase(open_, payout);
}

float MoneyGoAnimation::FlightSeconds(const glm::vec3& from, const glm::vec3& to, float speed) const
{
    // Positions are screen pixels; the element's scale turns interface units into them.
    const float unit = std::max(GetTransform().LossyScale().x, 1e-6f);
    // A distance of 300 pixels at scale 2 is 150 units, which takes 15 seconds at speed 10. The
    // lower bound on the scale avoids dividing by zero, and a speed of zero or less gives an
    // instant move.
    return speed > 0.0f ? glm::distance(from, to) / unit / speed : 0.0f;
}

void MoneyGoAnimation::Register(engine::Registry& registry)
{
    registry.Component<MoneyGoAnimation>("MoneyGoAnimation")
        .Field("Coin", &MoneyGoAnimation::Coin)
        .Field("MoneyMoveTransform", &MoneyGoAnimation::MoneyMoveTransform)
        .Field("GoPoint", &MoneyGoAnimation::GoPoint)
        .Field("SpawnPoint", &MoneyGoAnimation::SpawnPoint)
        .Field("SpownTimeDelayMin", &MoneyGoAnimation::SpownTimeDelayMin)
        .Field("SpownTimeDelayMax", &MoneyGoAnimation::SpownTimeDelayMax)
        .Field("GoSpeedToMovepoint", &MoneyGoAnimation::GoSpeedToMovepoint)
        .Field("GoSpeedToFinishPoint", &MoneyGoAnimation::GoSpeedToFinishPoint)
        .Field("DelayAfterSpawn", &MoneyGoAnimation::DelayAfterSpawn)
        .Field("DelayMoveMin", &MoneyGoAnimation::DelayMoveMin)
        .Field("DelayMoveMax", &MoneyGoAnimation::DelayMoveMax)
        .Field("TestSum", &MoneyGoAnimation::TestSum)
        .Method("TestAnimation", &MoneyGoAnimation::TestAnimation);
}

}

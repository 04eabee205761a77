#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/reflect/Codec.h"

namespace engine {
class GameObject;
class Registry;
class Transform;
}

namespace game {

class CoinPayout;

// Pays coins through a fixed set of waypoints: one coin per waypoint appears at the spawn point
// and gathers at its waypoint, then the coins fly one by one to the counter. The whole amount is
// saved when the payout starts; each coin lands its share on the counter, the remainder lands at
// the end, and a payout cut short (the element hidden or removed) lands what is still flying.
class MoneyGoAnimation : public engine::Component {
public:
    engine::TemplateKey Coin;
    std::vector<engine::Ref<engine::Transform>> MoneyMoveTransform;
    engine::Ref<engine::Transform> GoPoint;
    engine::Ref<engine::Transform> SpawnPoint;
    float SpownTimeDelayMin = 0.05f;
    float SpownTimeDelayMax = 0.2f;
    float GoSpeedToMovepoint = 10.0f;
    float GoSpeedToFinishPoint = 10.0f;
    float DelayAfterSpawn = 1.0f;
    float DelayMoveMin = 0.01f;
    float DelayMoveMax = 0.01f;
    int TestSum = 100;

    void OnDisable() override;

    void PlayAnimation(int amountMoney);
    void TestAnimation();

    // Coins saved but not yet landed on the counter, across every payout under way.
    int OwedCoins() const;

    static void Register(engine::Registry& registry);

private:
    engine::Sequence Pay(std::shared_ptr<CoinPayout> payout);
    // Seconds a coin takes from here to there at a speed in interface units per second.
    float FlightSeconds(const glm::vec3& from, const glm::vec3& to, float speed) const;

    std::vector<std::shared_ptr<CoinPayout>> open_;
};

}

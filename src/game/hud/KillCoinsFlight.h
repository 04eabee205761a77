#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflect/Codec.h"

namespace engine {
class Registry;
class Text;
class Transform;
}

namespace game {

// A few small coins that pop out of whatever paid the run (a killed enemy, a popped balloon, a shot
// runner) and fly to the HUD coin counter. The payer has already tallied its coins, so nothing is
// credited when they land; the counter then shows the balance with this run's earnings so far.
class KillCoinsFlight : public engine::Component {
public:
    static KillCoinsFlight* Instance();

    engine::Ref<engine::Transform> GoPosition;
    engine::TemplateKey CoinObject;
    int Coins = 3;
    float CoinScale = 0.45f;
    // The counter's figure.
    engine::Ref<engine::Text> Balance;

    void Awake() override;
    void OnEnable() override;

    // Coins from the screen point of a world position; none when it is behind the camera, and then
    // the counter catches up at once.
    void Play(const glm::vec3& worldPosition);
    // Play on the scene's counter, where there is one.
    static void FlyFrom(const glm::vec3& worldPosition);
    // The saved balance (less coins of a payout still in flight) plus the run's earnings.
    void ShowBalance();

    static void Register(engine::Registry& registry);
};

}

#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflect/Codec.h"

namespace engine {
class Registry;
class Transform;
}

namespace game {

// A few small coins that pop out of a killed enemy and fly to the HUD coin counter. Only a picture:
// the kill has already tallied its coins, so nothing is credited when they land.
class KillCoinsFlight : public engine::Component {
public:
    static KillCoinsFlight* Instance();

    engine::Ref<engine::Transform> GoPosition;
    engine::TemplateKey CoinObject;
    int Coins = 3;
    float CoinScale = 0.45f;

    void Awake() override;

    // Coins from the screen point of a world position; none when it is behind the camera.
    void Play(const glm::vec3& worldPosition);

    static void Register(engine::Registry& registry);
};

}

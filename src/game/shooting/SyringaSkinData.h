#pragma once
#include <string>

#include "game/shooting/ShootingType.h"
#include "platform/core/Color.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

// One skin or one-level power-up: the dart (or gun) it throws, the fill of injected enemies,
// how the shop unlocks it and the shooting mode it needs.
class SyringaSkinData : public engine::DataAsset {
public:
    // Key of the generated icon shown in the shop and in power-up offers.
    std::string sprite;
    engine::TemplateKey Prefab;
    // Rewarded adverts that unlock it, when IsAdPrice.
    int Price = 0;
    bool IsAdPrice = false;
    engine::Color EnemyFillColor{1.0f, 1.0f, 1.0f, 0.0f};
    // Key of the generated texture injected enemies fill with.
    std::string EnemyFillTexture;
    ShootingType Typeshooting = ShootingType::Simple;

    static void Register(engine::Registry& registry);
};

}

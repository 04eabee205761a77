#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class Registry;
}

namespace game {

class PowerUpUIBase;

// The main scene's decision to show the power-up roulette when a level has loaded: on the
// listed levels for an advert, on the free level for nothing, where the test group allows it.
class PowerUpUIStarted : public engine::Component {
public:
    std::vector<int> NeededToSetAtLevel;
    int FreeLevel = 2;
    engine::TemplateKey UIPrefab;

    void Start() override;

    void SetIfNeeded();
    // The roulette made, or null when its template cannot be built.
    PowerUpUIBase* InstanciateObj(bool IsFree);

    static void Register(engine::Registry& registry);
};

}

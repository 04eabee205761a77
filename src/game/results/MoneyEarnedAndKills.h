#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Text;
}

namespace game {

// A label pair showing the level's earned coins and kills wherever a screen needs them.
class MoneyEarnedAndKills : public engine::Component {
public:
    engine::Ref<engine::Text> EarnedKillsT;
    engine::Ref<engine::Text> EarnedMoneyT;

    void OnEnable() override { Set(); }
    void Start() override { Set(); }

    void Set();

    static void Register(engine::Registry& registry);
};

}

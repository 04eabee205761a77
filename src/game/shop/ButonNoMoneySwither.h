#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
class Text;
}

namespace game {

// The buy button's two looks: the normal one while the balance covers MoneyCost, the no-money one
// otherwise; its price labels show the cost (AllUnlockedText once nothing is left to buy).
class ButonNoMoneySwither : public engine::Component {
public:
    engine::Ref<engine::GameObject> NormalButton;
    engine::Ref<engine::GameObject> NoMoneyButton;
    engine::Ref<engine::Text> PriceNormalTxt;
    engine::Ref<engine::Text> PriceNoMoneyTxt;
    int MoneyCost = 1000;
    // Shown instead of a price once every priced skin of the page is unlocked.
    std::string AllUnlockedText = "ALL OWNED";

    void OnEnable() override;

    void RefreshData();

    static void Register(engine::Registry& registry);
};

}

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

class ButtonSelection;
class ShopGridConfig;

// Base of the shop's pages: its action buttons, its grid and its tab, shown while it is the page
// in view.
class ShopPagesData : public engine::Component {
public:
    engine::Ref<engine::GameObject> Button;
    engine::Ref<engine::GameObject> Grid;
    engine::Ref<ShopGridConfig> GridData;
    engine::Ref<ButtonSelection> PageButton;
    // Pages laid side by side in a scroll view keep their grids shown so a swipe shows the next one.
    bool HideGridWhenInactive = true;

    virtual void SetActive(bool active);
    virtual void RefreshPage() {}

    static void Register(engine::Registry& registry);
};

}

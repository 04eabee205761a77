#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class RectTransform;
}

namespace game {

// Reserves the bottom of the shop panel (its page buttons' band) in proportion to the screen.
class ShopUIRescaller : public engine::Component {
public:
    engine::Ref<engine::RectTransform> Rect;
    engine::Ref<engine::RectTransform> RectPanel;

    void Start() override;

    void Set();

    static void Register(engine::Registry& registry);
};

}

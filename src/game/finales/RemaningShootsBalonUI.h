#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Text;
}

namespace game {

// The balloon finale's counter of darts left; it takes numbers once the finale display is in.
class RemaningShootsBalonUI : public engine::Component {
public:
    static RemaningShootsBalonUI* Instance();

    engine::Ref<engine::Text> Text;
    bool CanChange = false;

    void Awake() override;
    void Start() override;

    void Refresh(int amount);

    static void Register(engine::Registry& registry);
};

}

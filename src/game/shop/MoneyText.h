#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Text;
}

namespace game {

// The coin counter: shows the saved balance, and again after every coin change.
class MoneyText : public engine::Component {
public:
    // The label on the same object when not set.
    engine::Ref<engine::Text> text;

    void Awake() override;
    void Start() override;

    void Refresh();

    static void Register(engine::Registry& registry);
};

}

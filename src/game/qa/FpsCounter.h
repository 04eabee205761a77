#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Text;
}

namespace game {

// The on-screen frame-rate counter of the QA menu: frames per real second, refreshed twice a second.
class FpsCounter : public engine::Component {
public:
    engine::Ref<engine::Text> Label;

    void Awake() override;
    void Update() override;

    static void Register(engine::Registry& registry);

private:
    int frames_ = 0;
    float since_ = 0.0f;
};

}

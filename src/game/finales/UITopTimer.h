#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class Image;
class Registry;
class Text;
}

namespace game {

class FinishHelicopterObjective;

// The helicopter finale's countdown: whole seconds left, a fill bar, and warning looks near the end.
class UITopTimer : public engine::Component {
public:
    engine::Ref<engine::Text> Text;
    float LowTimeValue = 5.0f;
    float EndTimeValue = 2.0f;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<FinishHelicopterObjective> Helicopter;
    engine::Ref<engine::Image> FillImg;

    void FixedUpdate() override;

    void Init(FinishHelicopterObjective& helicopter);
    void Refresh();

    static void Register(engine::Registry& registry);
};

}

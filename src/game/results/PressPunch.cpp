/*
 * Moves a scale factor towards its pressed or released target each frame and applies it to the
 * remembered rest scale.
 */
#include "game/results/PressPunch.h"

#include <algorithm>
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Selectable.h"

namespace game {

void PressPunch::Awake() { restScale_ = GetTransform().LocalScale(); }

void PressPunch::Update()
{
    const engine::Selectable* button = GetComponent<engine::Selectable>();
    const bool pressed = button && button->IsPressed();
    // The exact comparison works because the min and max below land precisely on the target.
    if (!pressed && factor_ == 1.0f)
        return;
    // Read again as a press begins, since the scale may have changed since Awake.
    if (pressed && factor_ == 1.0f)
        restScale_ = GetTransform().LocalScale();
    const float target = pressed ? PressedScale : 1.0f;
    const float step = Speed * engine::Time::UnscaledDeltaTime();
    factor_ = factor_ < target ? std::min(target, factor_ + step) : std::max(target, factor_ - step);
    GetTransform().SetLocalScale(restScale_ * factor_);
}

void PressPunch::Register(engine::Registry& registry)
{
    registry.Component<PressPunch>("PressPunch").Field("PressedScale", &PressPunch::PressedScale).Field("Speed", &PressPunch::Speed);
}

}

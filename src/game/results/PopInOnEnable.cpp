/*
 * Remembers an element's scale once, then on every enable restarts the tweens that grow it and
 * fade it in.
 */
#include "game/results/PopInOnEnable.h"

#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace game {

// Read once here, not on each enable, so an entrance cut short cannot leave a half-grown scale as
// the goal.
void PopInOnEnable::Awake() { restScale_ = GetTransform().LocalScale(); }

void PopInOnEnable::OnEnable()
{
    engine::Transform& transform = GetTransform();
    // A tween left from an earlier showing would pull against the new one.
    engine::Tweens::Kill(transform);
    transform.SetLocalScale(restScale_ * FromScale);
    engine::Tweens::Scale(transform, restScale_, Duration)->SetEase(Easing).SetDelay(Delay).SetRealTime();
    if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) {
        engine::Tweens::Kill(*group);
        // Set before the delay runs, so the element stays invisible while it waits.
        group->Alpha = 0.0f;
        engine::Tweens::Fade(*group, 1.0f, Duration)->SetDelay(Delay).SetRealTime();
    }
}

void PopInOnEnable::Register(engine::Registry& registry)
{
    registry.Component<PopInOnEnable>("PopInOnEnable")
        .Field("FromScale", &PopInOnEnable::FromScale)
        .Field("Duration", &PopInOnEnable::Duration)
        .Field("Delay", &PopInOnEnable::Delay)
        .Field("Easing", &PopInOnEnable::Easing);
}

}

/*
 * Turns a pointer press into a stop request for the linked arrow, acting on the press and not on
 * the release.
 */
#include "game/results/ArrowStopOnPress.h"

#include "game/results/MultiplerArrowAnimation.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Selectable.h"

namespace game {

void ArrowStopOnPress::OnPointerDown(const engine::PointerEventData&)
{
    // A disabled button must not stop the arrow; an object without a Selectable counts as enabled.
    const engine::Selectable* button = GetComponent<engine::Selectable>();
    if (button && !button->IsInteractable())
        return;
    if (MultiplerArrowAnimation* arrow = Arrow.Get())
        arrow->StopMoving();
}

void ArrowStopOnPress::Register(engine::Registry& registry)
{
    registry.Component<ArrowStopOnPress>("ArrowStopOnPress").Field("Arrow", &ArrowStopOnPress::Arrow);
}

}

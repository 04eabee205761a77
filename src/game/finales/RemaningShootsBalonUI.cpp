/*
 * Writes a dart count into a text element, found on its own object when none is assigned.
 */
#include "game/finales/RemaningShootsBalonUI.h"

#include <algorithm>
#include <string>

#include "game/Instance.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Text.h"

namespace game {

RemaningShootsBalonUI* RemaningShootsBalonUI::Instance() { return InstanceOf<RemaningShootsBalonUI>(); }

void RemaningShootsBalonUI::Awake() { SetInstance(this); }

void RemaningShootsBalonUI::Start()
{
    if (!Text)
        Text = GetComponent<engine::Text>();
}

void RemaningShootsBalonUI::Refresh(int amount)
{
    // A count refused here is not kept, so turning CanChange on leaves the old text until the next
    // Refresh().
    if (!CanChange || !Text)
        return;
    // Counts below zero show as 0, so -1 never reaches the player.
    Text->SetText(std::to_string(std::clamp(amount, 0, 100000)));
}

void RemaningShootsBalonUI::Register(engine::Registry& registry)
{
    registry.Component<RemaningShootsBalonUI>("RemaningShootsBalonUI")
        .Field("Text", &RemaningShootsBalonUI::Text)
        .Field("CanChange", &RemaningShootsBalonUI::CanChange)
        .Method("Refresh", &RemaningShootsBalonUI::Refresh);
}

}

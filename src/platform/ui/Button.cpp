/*
 * Turns pointer clicks and direct calls into OnClick, gated by interactability.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press()
{
    if (IsInteractable())
        OnClick.Invoke();
}

}

/*
 * Tracks whether a control is held and tints its target graphic to match, with the disabled look
 * winning over the pressed one.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake()
{
    if (!TargetGraphic)
        TargetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable()
{
    // UiSystem sends events only to enabled components, so a control disabled while held would
    // miss its OnPointerUp and stay pressed.
    pressed_ = false;
    RefreshLook();
}

// Interactable is a public field and canvas groups change without calling in here, so the state is
// read again each frame.
void Selectable::LateUpdate() { RefreshLook(); }

bool Selectable::IsInteractable() const
{
    return Interactable && IsActiveAndEnabled() && CanvasGroup::InteractableOf(Object());
}

SelectionState Selectable::State() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::SetInteractable(bool value)
{
    Interactable = value;
    if (!value)
        pressed_ = false;
    RefreshLook();
}

void Selectable::RefreshLook()
{
    Graphic* target = TargetGraphic.Get();
    if (!target)
        return;
    switch (State()) {
    case SelectionState::Normal: target->StateTint = NormalColor; break;
    case SelectionState::Pressed: target->StateTint = PressedColor; break;
    case SelectionState::Disabled: target->StateTint = DisabledColor; break;
    }
}

void Selectable::OnPointerDown(const PointerEventData&)
{
    pressed_ = IsInteractable();
    RefreshLook();
}

void Selectable::OnPointerUp(const PointerEventData&)
{
    pressed_ = false;
    RefreshLook();
}

}

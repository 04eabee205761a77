/*
 * Flips on clicks while interactable, and tells both kinds of listener only when the value
 * differs.
 */
#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::Start() { ShowCheckMark(); }

void Toggle::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable())
        SetIsOn(!IsOn);
}

void Toggle::SetIsOn(bool value)
{
    if (value == IsOn)
        return;
    // Value and check mark change first, so listeners already see the new state.
    SetIsOnWithoutNotify(value);
    OnValueChanged.Invoke();
    ValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    IsOn = value;
    ShowCheckMark();
}

void Toggle::ShowCheckMark()
{
    if (Graphic* mark = CheckMark.Get())
        mark->SetEnabled(IsOn);
}

}

#pragma once
#include "platform/core/Notification.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {

// An on/off control; a click flips it. The check mark graphic is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn = true;
    Ref<Graphic> CheckMark;
    // Wired listeners hear every change; code listeners get the new value.
    SceneEvent OnValueChanged;
    Notification<bool> ValueChanged;

    void Start() override;
    void OnPointerClick(const PointerEventData& data) override;

    void SetIsOn(bool value);
    // Sets the value and the check mark without telling anyone (initial state from saved settings).
    void SetIsOnWithoutNotify(bool value);

private:
    void ShowCheckMark();
};

}

#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvent.h"

namespace engine {

// The look a control shows.
enum class SelectionState { Normal, Pressed, Disabled };

// Base of the interface controls: an interactable flag and a pressed / disabled look tinted onto
// a target graphic (the one on the same object unless set).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable = true;
    Ref<Graphic> TargetGraphic;
    engine::Color NormalColor;
    engine::Color PressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    engine::Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Its own flag, its canvas groups and its being active and enabled.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    SelectionState State() const;
    void SetInteractable(bool value);
    // Tints the target graphic for the current state (done every frame; call after a change to see it now).
    void RefreshLook();

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    bool pressed_ = false;
};

}

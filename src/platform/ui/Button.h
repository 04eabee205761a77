#pragma once
#include "platform/core/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A pressable control: a press and release on it raises OnClick while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    SceneEvent OnClick;

    void OnPointerClick(const PointerEventData& data) override;
    // Raises OnClick as a click would (ignored while not interactable).
    void Press();
};

}

#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

class RectTransform;

// Something the interface draws inside its rectangle (images, labels); the base of what pointers hit.
class Graphic : public Component {
public:
    engine::Color Color;
    // Whether pointers stop at this element; off for decoration that must not swallow taps.
    bool RaycastTarget = true;
    // Colour a control multiplies in for its current look (pressed, disabled); set by the control.
    engine::Color StateTint;

    void Awake() override;

    float Alpha() const { return Color.a; }
    void SetAlpha(float alpha) { Color.a = alpha; }
    // The colour to draw with: Color × StateTint, alpha also × every canvas group above.
    engine::Color DrawColor() const;
    // Color × StateTint, before the canvas groups (which a walk down the tree knows already).
    engine::Color TintedColor() const;
    RectTransform& GetRect() const;
};

}

/*
 * Gives each drawn element a rectangle and computes its final colour. DrawColor climbs the parents
 * for group alpha; TintedColor does not.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Graphic::Awake()
{
    if (!GetComponent<RectTransform>())
        Object().AddComponent<RectTransform>();
}

engine::Color Graphic::DrawColor() const
{
    engine::Color color = TintedColor();
    color.a *= CanvasGroup::AlphaOf(Object());
    return color;
}

engine::Color Graphic::TintedColor() const
{
    return {Color.r * StateTint.r, Color.g * StateTint.g, Color.b * StateTint.b, Color.a * StateTint.a};
}

// Relies on the rectangle that Awake ensures; calling this without one dereferences null.
RectTransform& Graphic::GetRect() const { return *GetComponent<RectTransform>(); }

}

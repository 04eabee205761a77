/*
 * Ties a canvas to the interface system for as long as it is enabled, and works out its scale from
 * the screen size. The system may be absent, in which case enabling and disabling do nothing more.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void Canvas::Awake()
{
    if (!GetComponent<RectTransform>())
        Object().AddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    if (UiSystem* system = GetEngine().GetSystem<UiSystem>())
        system->AddCanvas(*this);
}

void Canvas::OnDisable()
{
    if (UiSystem* system = GetEngine().GetSystem<UiSystem>())
        system->RemoveCanvas(*this);
}

bool Canvas::IsRoot() const
{
    // The search starts at the parent, so a canvas does not find itself.
    const Transform* parent = GetTransform().Parent();
    return !parent || !parent->Owner().GetComponentInParent<Canvas>();
}

float Canvas::ScaleFactor() const
{
    const glm::vec2 screen = GetEngine().GetInput().Screen();
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    // Blending logarithms gives a geometric mean: twice the reference width at the same height
    // gives 1 and 0, so a match of 0.5 yields about 1.41, not 1.5.
    const float byWidth = std::log2(screen.x / ReferenceResolution.x);
    const float byHeight = std::log2(screen.y / ReferenceResolution.y);
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}

/*
 * Computes which part of an element's rectangle a picture covers: first the fit to the sprite's
 * proportions, then the cut for a straight fill.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace engine {

float Image::VisibleFraction() const
{
    return DrawMode == ImageMode::Filled ? std::clamp(FillAmount, 0.0f, 1.0f) : 1.0f;
}

Rect Image::CoveredRect(float spriteAspect) const { return CoveredPart(GetRect().LocalRect(), spriteAspect); }

Rect Image::CoveredPart(Rect rect, float spriteAspect) const
{
    const glm::vec2 size = rect.Size();
    if (PreserveAspect && spriteAspect > 0.0f && size.x > 0.0f && size.y > 0.0f) {
        // The tighter side decides: a 200 by 100 rectangle with a square sprite gives 100 by 100,
        // centred.
        const glm::vec2 fitted = size.x / size.y > spriteAspect ? glm::vec2(size.y * spriteAspect, size.y)
                                                                 : glm::vec2(size.x, size.x / spriteAspect);
        const glm::vec2 centre = rect.Center();
        rect = {centre - fitted * 0.5f, centre + fitted * 0.5f};
    }
    if (DrawMode != ImageMode::Filled || Fill == FillMethod::Radial360)
        return rect;
    const int axis = Fill == FillMethod::Horizontal ? 0 : 1;
    // The cut applies to the fitted picture, not the whole rectangle. At width 200 and amount
    // 0.25, origin 0 keeps the left 50 and any other origin the right 50.
    const float shown = rect.Size()[axis] * VisibleFraction();
    if (FillOrigin == 0)
        rect.Max[axis] = rect.Min[axis] + shown;
    else
        rect.Min[axis] = rect.Max[axis] - shown;
    return rect;
}

}

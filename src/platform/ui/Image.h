#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// How an image covers its rectangle: whole, nine-sliced, or partly by FillAmount.
enum class ImageMode { Simple, Sliced, Filled };
// Direction a filled image grows in. Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
// radial 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture (a sprite by key, or a plain colour when none) filling the element's rectangle.
class Image : public Graphic {
public:
    // Key of a generated sprite; empty draws a solid rectangle of Color.
    std::string Sprite;
    ImageMode DrawMode = ImageMode::Simple;
    FillMethod Fill = FillMethod::Horizontal;
    int FillOrigin = 0;
    float FillAmount = 1.0f;
    bool FillClockwise = true;
    // Keeps the sprite's proportions inside the rectangle (letterboxed, centred).
    bool PreserveAspect = false;

    // FillAmount limited to 0..1; a Simple or Sliced image always shows all of it.
    float VisibleFraction() const;
    // The part of the rectangle (element units, origin at the pivot) the picture covers, for a sprite
    // of this width/height ratio (0 when unknown). Horizontal and vertical fills cut it down; a
    // radial fill covers the whole of it and is cut by the renderer from FillOrigin and the fraction.
    Rect CoveredRect(float spriteAspect = 0.0f) const;
    // The same part of a given rectangle of the element (one already laid out).
    Rect CoveredPart(Rect rect, float spriteAspect) const;
};

}

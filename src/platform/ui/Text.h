#pragma once
#include <string>

#include <glm/vec2.hpp>

#include "platform/ui/Graphic.h"

namespace engine {

// Where a label's lines sit inside its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text label. The font is named here and loaded by the renderer from the system's TTF fonts.
class Text : public Graphic {
public:
    std::string Value;
    std::string Font = "DejaVuSans-Bold";
    // In canvas units (the reference resolution's pixels).
    float FontSize = 40.0f;
    TextAnchor Alignment = TextAnchor::MiddleCenter;

    void SetText(const std::string& value) { Value = value; }
    // Horizontal (0 left … 1 right) and vertical (0 bottom … 1 top) placement of the alignment.
    glm::vec2 AlignmentPivot() const;
};

}

/*
 * Splits the row-by-row anchor index: LowerLeft is 6, giving {0, 0}.
 */
#include "platform/ui/Text.h"

namespace engine {

glm::vec2 Text::AlignmentPivot() const
{
    const int index = static_cast<int>(Alignment);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}

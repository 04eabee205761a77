/*
 * Keeps the value within 0 to 1; changes are judged after clamping, so pushing past an end
 * notifies nobody.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

namespace engine {

void Scrollbar::SetValue(float value)
{
    const float previous = Value;
    SetValueWithoutNotify(value);
    if (Value != previous)
        ValueChanged.Raise(Value);
}

void Scrollbar::SetValueWithoutNotify(float value) { Value = std::clamp(value, 0.0f, 1.0f); }

}

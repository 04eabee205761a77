#pragma once
#include "platform/core/Component.h"
#include "platform/core/Notification.h"

namespace engine {

// A scroll bar's value, 0 to 1; a scroll view it is linked to follows it and keeps it up to date.
class Scrollbar : public Component {
public:
    float Value = 0.0f;
    // Share of the track the handle covers (what a renderer draws).
    float Size = 0.2f;
    Notification<float> ValueChanged;

    // Limited to 0..1; listeners hear it when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
};

}

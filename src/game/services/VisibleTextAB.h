#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

// Shows a label at one opacity or another, as the cached visible-text flag says.
class VisibleTextAB : public engine::Component {
public:
    float NotVisible = 0.0f;
    float Visible = 1.0f;
    engine::Ref<engine::Text> Text;

    void Start() override;
    void Set();
    void SetAlpha(float amount);
};

}

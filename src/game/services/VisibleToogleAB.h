#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Toggle.h"

namespace game {

// A toggle that shows and changes the visible-text flag, and pins the choice over remote values.
class VisibleToogleAB : public engine::Component {
public:
    void Start() override;
    void Set();
    void OnToogleChanged(bool newValue);

private:
    engine::Ref<engine::Toggle> toggle_;
};

}

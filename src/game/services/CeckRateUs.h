#pragma once
#include <functional>

#include "platform/core/Component.h"

namespace game {

// Runs OnClose when its object is removed (a screen that ends a rating step by going away).
class CeckRateUs : public engine::Component {
public:
    std::function<void()> OnClose;

    void OnDestroy() override;
};

}

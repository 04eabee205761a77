#pragma once
#include <functional>

#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// The game's own "do you like it?" pop-up: yes leads to the publisher's rate-us prompt, no just
// closes; either way the callback runs once, when the pop-up closes.
class RateUsOwnPupUp : public engine::Component {
public:
    std::function<void()> Calback;

    void ShowPopUp();
    void ClickedNo();
    void Close();
    void Set(std::function<void()> call);

    static void Register(engine::Registry& registry);

private:
    bool closed_ = false;
};

}

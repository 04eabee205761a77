#pragma once
#include "platform/core/Component.h"

namespace game {

// Skips to the next level after a delay, without recording a win (designer-wired).
class RestartInvokeSc : public engine::Component {
public:
    float Time = 0.0f;

    void Call() { Invoke("RestartScene", Time); }
    void RestartScene();

    static void Register(engine::Registry& registry);
};

}

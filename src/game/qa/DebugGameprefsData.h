#pragma once
#include "platform/core/Component.h"

namespace engine {
class Registry;
}

namespace game {

// A tester's dump of the flags that decide a run (pinned group, breakable shields, mid-level
// offers) to the error log, and a button that pins SettingGroup and starts the first scene again.
class DebugGameprefsData : public engine::Component {
public:
    int SettingGroup = 0;

    void DebugSetedGroup();
    void DebugShield();
    void DebugPw();
    void SetTestingGroup();

    static void Register(engine::Registry& registry);
};

}

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// The sound toggle of the settings screen: a press flips the saved sound setting (and the mixer);
// the check mark shows while sound is on.
class SoundButtonCeckMark : public engine::Component {
public:
    engine::Ref<engine::GameObject> CeckMark;

    void Start() override;
    void Click();
    void Refresh();

    static void Register(engine::Registry& registry);
};

}

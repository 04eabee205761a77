#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class GameObject;
class Image;
class Registry;
}

namespace game {

// On a boss level, dresses the progress bar as the boss's: its frame shows the boss picture and a
// boss label comes up for a few seconds.
class BossUISetting : public engine::Component {
public:
    engine::Ref<engine::Image> levelbar;
    std::string BossSprite;
    engine::Ref<engine::GameObject> LevelBossText;
    engine::SceneEvent IsLevelBoss;

    void Start() override;

    void SetText();

    static void Register(engine::Registry& registry);
};

}

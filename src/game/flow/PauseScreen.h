#pragma once
#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// The small pause screen of a level in play: the back action (Escape, a phone's Back), the HUD's
// pause button or the window losing focus freeze the game; resume gives back the time scale found
// at the pause (a slowed throw stays slowed), restart reloads the level.
class PauseScreen : public engine::Component {
public:
    static PauseScreen* Instance();

    engine::Ref<engine::GameObject> Panel;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Pause();
    void Resume();
    void Restart();
    bool IsPaused() const { return paused_; }

    static void Register(engine::Registry& registry);

private:
    void ShowPanel(bool visible);

    bool paused_ = false;
    float foundTimeScale_ = 1.0f;
    engine::ListenerId focusListener_ = 0;
};

}

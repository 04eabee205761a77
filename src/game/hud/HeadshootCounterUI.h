#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class Animator;
class Registry;
class Text;
}

namespace game {

class HeadshootAnimationUI;

// The HUD's "+N" of headshots and bonus kills; each new one lands through a flying icon.
class HeadshootCounterUI : public engine::Component {
public:
    engine::Ref<engine::Text> Text;
    // The label's pulse, trigger "add"; optional.
    engine::Ref<engine::Animator> AtAddAnim;
    engine::Ref<HeadshootAnimationUI> AnimationUI;

    void Start() override;
    void OnDestroy() override;

    void Refresh();
    void Refresh(int amount, const glm::vec3& position);
    void RefreshBonus(int amount, const glm::vec3& position);
    void RefreshAdd();
    void PlayDelayed() {}

    static void Register(engine::Registry& registry);

private:
    void Announce(const glm::vec3& position, float delay);
    engine::Sequence PlayAnim(glm::vec3 position, float time);

    engine::ListenerId headshots_ = 0;
    engine::ListenerId bonuses_ = 0;
};

}

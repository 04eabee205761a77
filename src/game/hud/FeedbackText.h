#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class Registry;
}

namespace game {

// The feedback label's short texts: "Head" for a headshot, "Boom" for explosions.
class FeedbackText : public engine::Component {
public:
    static FeedbackText* Instance();

    // The label's animation, with the triggers "Head" and "Boom".
    engine::Ref<engine::Animator> anim;

    void Awake() override;

    // The one place a headshot is counted.
    void PlayHead(const glm::vec3& Position);
    void PlayBabum();
    void PlayTntEnemy();

    static void Register(engine::Registry& registry);

private:
    void Trigger(const char* name);
};

}

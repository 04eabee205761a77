#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Sequence.h"

namespace engine {
class Animator;
class Registry;
}

namespace game {

// A hostage among the enemies: every collider of it becomes a dart target, and the first dart that
// hits it loses the level.
class SaveMeDamage : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    engine::SceneEvent OnDead;

    void Start() override { Prepare(); }
    void Prepare();
    void Dead();

    bool IsAlive() const { return isAlive_; }

    static void Register(engine::Registry& registry);

private:
    engine::Sequence SetUp();

    bool isAlive_ = true;
};

}

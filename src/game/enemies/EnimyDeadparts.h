#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}

namespace game {

// A piece of a body that pops into particles spawned over its current (swollen) surface.
class EnimyDeadparts : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> Renderer;
    engine::Ref<engine::ParticleSystem> Particles;

    void Start() override { SetTest(); }

    // Resolves the defaults and hides the effect until the piece pops.
    void SetTest();
    // Acts once.
    void Dead();

    static void Register(engine::Registry& registry);

private:
    bool isAlive_ = true;
};

}

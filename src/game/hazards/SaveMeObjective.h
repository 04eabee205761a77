#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class Material;
class MeshRenderer;
class Registry;
}

namespace game {

class MovingArena;

// The rescue: when the hostage's arena is finished the hostage celebrates and its sign changes.
class SaveMeObjective : public engine::Component {
public:
    // The sign over the hostage.
    engine::Ref<engine::MeshRenderer> RendererSprite;
    engine::Ref<engine::Animator> anim;
    engine::Ref<MovingArena> arena;
    // The picture the sign shows once the hostage is saved.
    engine::Ref<engine::Material> sprite;

    void Start() override;
    void SetWined();

    static void Register(engine::Registry& registry);
};

}

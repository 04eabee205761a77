#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
class Registry;
}

namespace game {

class BulletDamageEvent;

// A target that changes its look when the first dart hits it.
class MaterialButtonSetter : public engine::Component {
public:
    engine::Ref<engine::Material> newMaterial;
    // The own renderer when unset.
    engine::Ref<engine::MeshRenderer> mesh;
    // The own hit event when unset.
    engine::Ref<BulletDamageEvent> EventSenter;

    void Start() override;
    void Set();

    static void Register(engine::Registry& registry);
};

}

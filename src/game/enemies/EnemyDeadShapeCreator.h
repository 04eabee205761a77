#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// Leaves a frozen copy of a mesh's current shape, swelling included, where the part burst.
class EnemyDeadShapeCreator : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> Renderer;
    // Position, rotation and scale of the copy.
    engine::Ref<engine::GameObject> RefPointAndScale;
    // A template with a mesh holder (a MeshRenderer) that receives the baked shape.
    engine::TemplateKey RefObject;

    void OnEnable() override;

    // Acts once.
    void Dead();

    static void Register(engine::Registry& registry);

private:
    bool isAlive_ = true;
};

}

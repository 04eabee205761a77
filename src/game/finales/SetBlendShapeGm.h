#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class MeshRenderer;
class Registry;
}

namespace game {

class FinishDamagiable;

// Shows a fill-up target's level as the weight of its mesh's blend shape 0.
class SetBlendShapeGm : public engine::Component {
public:
    engine::Ref<FinishDamagiable> Finish;
    float StartValue = 100.0f;
    float FinishValue = 0.0f;
    engine::Ref<engine::MeshRenderer> skin;

    void Update() override;

    static void Register(engine::Registry& registry);
};

}

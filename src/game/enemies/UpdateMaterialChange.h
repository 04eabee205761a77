#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Material;
}

namespace game {

class EnemyVisualMultipleInflare;

// Tints from a multi-mesh swelling: "_Change" runs 1 (unhurt) to 0 (fully swollen).
class UpdateMaterialChange : public engine::Component {
public:
    engine::Ref<EnemyVisualMultipleInflare> enemypart;
    engine::Ref<engine::Material> mat;

    void Update() override;

    static void Register(engine::Registry& registry);
};

}

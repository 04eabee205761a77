#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Material;
}

namespace game {

class EnemyPartVisualInflare;

// Tints a swelling part: "_Change" of its own material copy runs 0 (unhurt) to 1 (fully swollen).
class SimpleSetter : public engine::Component {
public:
    engine::Ref<EnemyPartVisualInflare> enemypart;
    engine::Ref<engine::Material> mat;

    void Start() override { Set(); }
    void FixedUpdate() override;

    void Set();

    static void Register(engine::Registry& registry);

private:
    const engine::Material* tinted_ = nullptr;
    float written_ = 0.0f;
};

}

#pragma once
#include <vector>

#include "game/enemies/EnemyPartVisualBase.h"
#include "platform/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class EnimyDeadparts;

// Swells one part's mesh with the health it has lost; pops its pieces when it bursts.
class EnemyPartVisualInflare : public EnemyPartVisualBase {
public:
    float MaxInflare = 100.0f;
    engine::Ref<engine::MeshRenderer> Renderer;
    float NeededValueInflare = 0.0f;
    std::vector<engine::Ref<EnimyDeadparts>> DeadPartsList;

    void OnEnable() override;
    void FixedUpdate() override;

    void WasDamaged(float Amunt) override;
    // The visual's object stays active: the pieces carry the burst.
    void Dead() override;
    void RefreshRenderer();

    static void Register(engine::Registry& registry);

private:
    bool damaged_ = false;
};

}

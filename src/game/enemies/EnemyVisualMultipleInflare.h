/*
 * Declares a damage visual that drives a list of meshes from a single damage value and bursts
 * once.
 */
#pragma once
#include <vector>

#include "game/enemies/EnemyPartVisualBase.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class EnemyDeadShapeCreator;
class EnimyDeadparts;

// Swells several meshes from one part's damage, each further one less (full, half, a third...).
class EnemyVisualMultipleInflare : public EnemyPartVisualBase {
public:
    // Order matters: a mesh's position sets its share of the swelling.
    std::vector<engine::Ref<engine::MeshRenderer>> ConectedRenderers;
    float MaxDamage = 100.0f;
    // Last damage scaled by MaxDamage; UpdateRenderers reads it.
    float CurentDamage = 0.0f;
    engine::SceneEvent WasDeaded;
    std::vector<engine::Ref<EnimyDeadparts>> DeadPartsList;
    std::vector<engine::Ref<EnemyDeadShapeCreator>> DeadShapesList;

    void WasDamaged(float Amunt) override;
    void UpdateRenderers();
    void Dead() override;

    static void Register(engine::Registry& registry);

private:
    // Latched by the first Dead and not reset.
    bool deaded_ = false;
};

}

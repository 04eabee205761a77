#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}

namespace game {

class CharacterPartController;
class EnemyPartController;

// Switches the second material of an enemy's mesh default → damaged (a limb injected) → dead
// (head or body injected, or the enemy died), never backwards.
class EnemyHeadLock : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<engine::Material> DefoultMaterial;
    engine::Ref<engine::Material> DamagedMaterial;
    engine::Ref<engine::Material> DeadMaterial;
    engine::Ref<EnemyPartController> part;
    std::vector<engine::Ref<CharacterPartController>> AnotherParts;
    bool IsDeadMat = false;
    bool IsDamagedMat = false;

    void Start() override { Set(); }

    void Set();
    void SetMaterial(const engine::Ref<engine::Material>& mat);
    void OnHited();
    void OnDeaded();
    void SetDefoult();

    static void Register(engine::Registry& registry);
};

}

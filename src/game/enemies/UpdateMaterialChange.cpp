/*
 * Writes the remaining share of a part's damage range into its material on every frame.
 */
#include "game/enemies/UpdateMaterialChange.h"

#include <cmath>

#include "game/enemies/EnemyVisualMultipleInflare.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Material.h"

namespace game {

void UpdateMaterialChange::Update()
{
    if (!mat || !enemypart || enemypart->MaxDamage == 0.0f)
        return;
    // Damage 25 of 100 writes 0.75; past the maximum the value climbs again, 150 of 100 giving
    // 0.5.
    mat->SetFloat("_Change", std::abs(1.0f - enemypart->CurentDamage / enemypart->MaxDamage));
}

void UpdateMaterialChange::Register(engine::Registry& registry)
{
    registry.Component<UpdateMaterialChange>("UpdateMaterialChange")
        .Field("enemypart", &UpdateMaterialChange::enemypart)
        .Field("mat", &UpdateMaterialChange::mat);
}

}

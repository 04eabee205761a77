/*
 * Supplies the default burst, which simply deactivates the visual's whole object; derived visuals
 * override it to play their own effect.
 */
#include "game/enemies/EnemyPartVisualBase.h"

#include "platform/reflect/Registry.h"

namespace game {

void EnemyPartVisualBase::Dead()
{
    Object().SetActive(false);
}

void EnemyPartVisualBase::Register(engine::Registry& registry)
{
    registry.Component<EnemyPartVisualBase>("EnemyPartVisualBase")
        .Method("Dead", &EnemyPartVisualBase::Dead)
        .Method("WasDamaged", &EnemyPartVisualBase::WasDamaged);
}

}

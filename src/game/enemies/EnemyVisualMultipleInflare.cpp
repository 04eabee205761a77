/*
 * Spreads one part's damage over several meshes and plays its burst. WasDamaged stores the scaled
 * damage and writes the blend shapes at once, without waiting for an update. Dead notifies
 * listeners first, then pops the pieces and the dead shapes.
 */
#include "game/enemies/EnemyVisualMultipleInflare.h"

#include "game/enemies/EnemyDeadShapeCreator.h"
#include "game/enemies/EnimyDeadparts.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void EnemyVisualMultipleInflare::WasDamaged(float Amunt)
{
    CurentDamage = MaxDamage * Amunt;
    UpdateRenderers();
}

void EnemyVisualMultipleInflare::UpdateRenderers()
{
    // The divisor follows the slot: damage 60 gives 60, 30 and 20. An empty slot still uses up its
    // place, so the third mesh gets 20 even if the second is unset.
    for (std::size_t i = 0; i < ConectedRenderers.size(); ++i)
        if (ConectedRenderers[i])
            ConectedRenderers[i]->SetBlendShapeWeight(0, CurentDamage / static_cast<float>(i + 1));
}

// An explosive set bursts every part's visual, the bursting one's included: it plays once.
void EnemyVisualMultipleInflare::Dead()
{
    if (deaded_)
        return;
    // Set before the event, so a listener that calls Dead again cannot restart the burst.
    deaded_ = true;
    WasDeaded.Invoke();
    for (const engine::Ref<EnimyDeadparts>& piece : DeadPartsList)
        if (piece)
            piece->Dead();
    for (const engine::Ref<EnemyDeadShapeCreator>& shape : DeadShapesList)
        if (shape)
            shape->Dead();
}

void EnemyVisualMultipleInflare::Register(engine::Registry& registry)
{
    registry.Component<EnemyVisualMultipleInflare>("EnemyVisualMultipleInflare")
        .Inherits<EnemyPartVisualBase>()
        .Field("ConectedRenderers", &EnemyVisualMultipleInflare::ConectedRenderers)
        .Field("MaxDamage", &EnemyVisualMultipleInflare::MaxDamage)
        .Field("CurentDamage", &EnemyVisualMultipleInflare::CurentDamage)
        .Field("WasDeaded", &EnemyVisualMultipleInflare::WasDeaded)
        .Field("DeadPartsList", &EnemyVisualMultipleInflare::DeadPartsList)
        .Field("DeadShapesList", &EnemyVisualMultipleInflare::DeadShapesList)
        .Method("UpdateRenderers", &EnemyVisualMultipleInflare::UpdateRenderers);
}

}

/*
 * Turns damage into the weight of the mesh's first blend shape. WasDamaged only stores the wanted
 * weight, and FixedUpdate applies it on the next physics step.
 */
#include "game/enemies/EnemyPartVisualInflare.h"

#include "game/enemies/EnimyDeadparts.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void EnemyPartVisualInflare::OnEnable()
{
    if (!Renderer)
        Renderer = GetComponent<engine::MeshRenderer>();
}

void EnemyPartVisualInflare::FixedUpdate()
{
    // Until the first damage report the mesh keeps the weight it came with.
    if (damaged_)
        RefreshRenderer();
}

void EnemyPartVisualInflare::WasDamaged(float Amunt)
{
    damaged_ = true;
    // Not clamped: with MaxInflare 100, an Amunt of 0.5 gives 50 and 1.2 gives 120.
    NeededValueInflare = MaxInflare * Amunt;
}

void EnemyPartVisualInflare::Dead()
{
    // Empty slots in the list are skipped.
    for (const engine::Ref<EnimyDeadparts>& piece : DeadPartsList)
        if (piece)
            piece->Dead();
}

void EnemyPartVisualInflare::RefreshRenderer()
{
    if (Renderer)
        Renderer->SetBlendShapeWeight(0, NeededValueInflare);
}

void EnemyPartVisualInflare::Register(engine::Registry& registry)
{
    registry.Component<EnemyPartVisualInflare>("EnemyPartVisualInflare")
        .Inherits<EnemyPartVisualBase>()
        .Field("MaxInflare", &EnemyPartVisualInflare::MaxInflare)
        .Field("Renderer", &EnemyPartVisualInflare::Renderer)
        .Field("NeededValueInflare", &EnemyPartVisualInflare::NeededValueInflare)
        .Field("DeadPartsList", &EnemyPartVisualInflare::DeadPartsList)
        .Method("RefreshRenderer", &EnemyPartVisualInflare::RefreshRenderer);
}

}

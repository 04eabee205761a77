/*
 * Bakes the renderer's current shape into a new object placed at RefPointAndScale. OnEnable falls
 * back to the object's own MeshRenderer if none was assigned.
 */
#include "game/enemies/EnemyDeadShapeCreator.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void EnemyDeadShapeCreator::OnEnable()
{
    if (!Renderer)
        Renderer = GetComponent<engine::MeshRenderer>();
}

void EnemyDeadShapeCreator::Dead()
{
    if (!isAlive_)
        return;
    // Cleared before the references are checked, so a call that finds one missing still uses up
    // the single attempt.
    isAlive_ = false;
    if (!Renderer || !RefPointAndScale || RefObject.Empty())
        return;
    engine::GameObject* copy = engine::Assets().Instantiate(RefObject);
    if (!copy)
        return;
    const engine::Transform& place = RefPointAndScale->GetTransform();
    copy->GetTransform().SetPositionAndRotation(place.Position(), place.Rotation());
    // The reference's overall scale becomes the copy's local scale, as the copy is instantiated
    // without a parent argument.
    copy->GetTransform().SetLocalScale(place.LossyScale());
    if (auto* holder = copy->GetComponentInChildren<engine::MeshRenderer>(true))
        holder->SetMesh(Renderer->BakeMesh());
}

void EnemyDeadShapeCreator::Register(engine::Registry& registry)
{
    registry.Component<EnemyDeadShapeCreator>("EnemyDeadShapeCreator")
        .Field("Renderer", &EnemyDeadShapeCreator::Renderer)
        .Field("RefPointAndScale", &EnemyDeadShapeCreator::RefPointAndScale)
        .Field("RefObject", &EnemyDeadShapeCreator::RefObject)
        .Method("Dead", &EnemyDeadShapeCreator::Dead);
}

}

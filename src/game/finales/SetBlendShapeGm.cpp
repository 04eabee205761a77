/*
 * Each update reads the level of a living target and blends linearly between two weights.
 */
#include "game/finales/SetBlendShapeGm.h"

#include <algorithm>

#include "game/finales/FinishDamagiable.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void SetBlendShapeGm::Update()
{
    FinishDamagiable* target = Finish.Get();
    // Once the target is no longer alive the mesh keeps its last weight.
    if (!target || !target->IsAlive || !skin)
        return;
    const float level = std::min(target->GetInplutValueValue(), 1.0f);
    // With the default 100 and 0, a level of 0.25 gives 75; the cap above stops an overfilled
    // target from passing FinishValue.
    skin->SetBlendShapeWeight(0, StartValue + (FinishValue - StartValue) * level);
}

void SetBlendShapeGm::Register(engine::Registry& registry)
{
    registry.Component<SetBlendShapeGm>("SetBlendShapeGm")
        .Field("Finish", &SetBlendShapeGm::Finish)
        .Field("StartValue", &SetBlendShapeGm::StartValue)
        .Field("FinishValue", &SetBlendShapeGm::FinishValue)
        .Field("skin", &SetBlendShapeGm::skin);
}

}

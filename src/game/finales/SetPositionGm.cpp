/*
 * Each update reads the level of a living target and moves its own object along a straight line.
 */
#include "game/finales/SetPositionGm.h"

#include <algorithm>

#include "game/finales/FinishDamagiable.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void SetPositionGm::Update()
{
    FinishDamagiable* target = Finish.Get();
    if (!target || !target->IsAlive || !StartPoint || !FinishPoint)
        return;
    // The cap holds an overfilled target at FinishPoint: 1.3 counts as 1, while 0.5 is halfway.
    const float level = std::min(target->GetInplutValueValue(), 1.0f);
    // Both points are read anew each time, so the object follows them if they move.
    const glm::vec3 start = StartPoint->Position();
    GetTransform().SetPosition(start + (FinishPoint->Position() - start) * level);
}

void SetPositionGm::Register(engine::Registry& registry)
{
    registry.Component<SetPositionGm>("SetPositionGm")
        .Field("Finish", &SetPositionGm::Finish)
        .Field("StartPoint", &SetPositionGm::StartPoint)
        .Field("FinishPoint", &SetPositionGm::FinishPoint);
}

}

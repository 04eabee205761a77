/*
 * Takes the progress bar out of its automatic mode and then, on each Update, sets it to the share
 * of the starting distance already covered.
 */
#include "game/hud/FilbarInGameHelper.h"

#include <glm/geometric.hpp>

#include "game/hud/FillBar.h"
#include "game/route/MovingController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void FilbarInGameHelper::Start()
{
    if (MovingController::Instance())
        StartDistance = DistanceToFinish();
}

void FilbarInGameHelper::Update()
{
    FillBar* bar = FillBar::Instance();
    if (!bar)
        return;
    // Happens once, on the first Update that finds a bar; from then on FillBar's own FixedUpdate
    // leaves the fill alone.
    if (!wasSeted) {
        wasSeted = true;
        bar->SwitchToManualSetting();
    }
    const float distance = DistanceToFinish();
    // A negative distance means the mover or finish point is absent, and the bar keeps its last
    // fill. Starting 200 away with 50 left gives |1 - 50 / 200| = 0.75.
    if (distance >= 0.0f)
        bar->SetAmount(FillBar::DistanceFill(distance, StartDistance));
}

float FilbarInGameHelper::DistanceToFinish() const
{
    const MovingController* mover = MovingController::Instance();
    if (!mover || !FinishPoint)
        return -1.0f;
    return glm::distance(mover->GetTransform().Position(), FinishPoint->GetTransform().Position());
}

void FilbarInGameHelper::Register(engine::Registry& registry)
{
    registry.Component<FilbarInGameHelper>("FilbarInGameHelper").Field("FinishPoint", &FilbarInGameHelper::FinishPoint);
}

}

/*
 * Each FixedUpdate turns the gap between this object and the reference into a bar fill, until the
 * fill passes the threshold and the component goes idle.
 */
#include "game/hud/FinishPlace.h"

#include <glm/geometric.hpp>

#include "game/hud/FillBar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {
constexpr float kFinishPlaceCloseEnough = 0.97f;
}

void FinishPlace::FixedUpdate()
{
    if (wasFilled || !RefTransform)
        return;
    const float distance = glm::distance(GetTransform().Position(), RefTransform->GetTransform().Position());
    if (!wasInit) {
        wasInit = true;
        // Replaces whatever the registered field held, so progress is measured from the gap on the
        // first step.
        StartDistance = distance;
        return;
    }
    float amount = FillBar::DistanceFill(distance, StartDistance);
    // From a start of 100, a gap of 2 gives 0.98 and snaps to 1; after that this component writes
    // no more.
    if (amount > kFinishPlaceCloseEnough) {
        amount = 1.0f;
        wasFilled = true;
    }
    if (FillBar* bar = FillBar::Instance())
        bar->SetAmount(amount);
}

void FinishPlace::Register(engine::Registry& registry)
{
    registry.Component<FinishPlace>("FinishPlace")
        .Field("RefTransform", &FinishPlace::RefTransform)
        .Field("StartDistance", &FinishPlace::StartDistance);
}

}

#include "game/hud/FillBar.h"

#include <algorithm>
#include <cmath>

#include "game/Instance.h"
#include "game/route/MovingController.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Image.h"

namespace game {
namespace {
// The bar reads full a little before the end of the route, where the finish comes into view.
constexpr float kFillBarRouteLead = 1.1f;
}

FillBar* FillBar::Instance() { return InstanceOf<FillBar>(); }

void FillBar::Awake() { SetInstance(this); }

void FillBar::Start()
{
    SetInstance(this);
    SetAmount(0.0f);
}

void FillBar::FixedUpdate()
{
    if (!AutomaticSetting)
        return;
    const MovingController* mover = MovingController::Instance();
    if (!mover || !mover->spline)
        return;
    SetAmount(std::clamp(mover->RoutePosition() * kFillBarRouteLead, 0.0f, 1.0f));
}

// A stray value from a driver (NaN, a negative or overshooting ratio) never draws outside the frame.
void FillBar::SetAmount(float amount)
{
    if (img)
        img->FillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

float FillBar::Amount() const { return img ? img->FillAmount : 0.0f; }

float FillBar::DistanceFill(float distance, float startDistance)
{
    if (!(startDistance > 0.0f))
        return 0.0f;
    return std::abs(1.0f - distance / startDistance);
}

void FillBar::Register(engine::Registry& registry)
{
    registry.Component<FillBar>("FillBar")
        .Field("img", &FillBar::img)
        .Method("SwitchToManualSetting", &FillBar::SwitchToManualSetting)
        .Method("SetAmount", &FillBar::SetAmount);
}

}

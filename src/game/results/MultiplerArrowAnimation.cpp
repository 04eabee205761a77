/*
 * Swings a marker between two points and turns its place into a payout multiplier. Each frame
 * Update advances the place, reverses past either end and calls SetData, which moves the marker
 * and rewrites the label. The static functions hold the arithmetic, so a place can be valued
 * without a live arrow.
 */
#include "game/results/MultiplerArrowAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Text.h"

namespace game {

void MultiplerArrowAnimation::Update()
{
    if (!Moving)
        return;
    const float step = SpeedMove * MoveSpeedArrow.Evaluate(CurentMovingValue) * engine::Time::DeltaTime();
    if (IsForward) {
        // The place itself is not clamped: from 0.98 a step of 0.05 gives 1.03, and the next frame
        // starts back from there.
        CurentMovingValue += step;
        if (CurentMovingValue > 1.0f)
            IsForward = false;
    } else {
        CurentMovingValue -= step;
        if (CurentMovingValue < 0.0f)
            IsForward = true;
    }
    SetData();
}

void MultiplerArrowAnimation::SetData()
{
    if (MovingArrow && StartPoint && EndPoint) {
        const glm::vec3 start = StartPoint->Position();
        // Clamped because the place may overshoot; the marker must not leave the bar.
        const float along = std::clamp(CurentMovingValue, 0.0f, 1.0f);
        MovingArrow->SetPosition(start + (EndPoint->Position() - start) * along);
    }
    // The label uses the continuous multiplier, so at place 0.25 with 100 coins it reads +350,
    // although MultiplerValueAt gives 4 there.
    if (MoneyText)
        MoneyText->SetText("+" + std::to_string(Multiply(GetRealValue(), MoneyOperationCount)));
}

float MultiplerArrowAnimation::RealValueAt(float place)
{
    // Mirrored around the middle: 0.25 and 0.75 both give 0.5, hence a multiplier of 3.5.
    const float fromNearerEnd = place <= 0.5f ? 2.0f * place : 2.0f * std::abs(place - 1.0f);
    // Only a place below 0 gets here; without this the multiplier would fall under 2.
    if (fromNearerEnd < 0.0f)
        return 2.0f;
    return 2.0f + 3.0f * std::min(fromNearerEnd, 1.0f);
}

int MultiplerArrowAnimation::MultiplerValueAt(float place)
{
    // nearbyint rounds halves to even under the default rounding mode: 2.5 → 2, 3.5 → 4, 4.5 → 4.
    return static_cast<int>(std::nearbyint(RealValueAt(place)));
}

int MultiplerArrowAnimation::Multiply(float multiplier, int amount)
{
    // Worked in double, since float cannot hold every large amount exactly. 2.5 × 101 = 252.5
    // becomes 252.
    return static_cast<int>(std::nearbyint(static_cast<double>(multiplier) * amount));
}

void MultiplerArrowAnimation::Register(engine::Registry& registry)
{
    registry.Component<MultiplerArrowAnimation>("MultiplerArrowAnimation")
        .Field("MovingArrow", &MultiplerArrowAnimation::MovingArrow)
        .Field("MoveSpeedArrow", &MultiplerArrowAnimation::MoveSpeedArrow)
        .Field("StartPoint", &MultiplerArrowAnimation::StartPoint)
        .Field("EndPoint", &MultiplerArrowAnimation::EndPoint)
        .Field("SpeedMove", &MultiplerArrowAnimation::SpeedMove)
        .Field("CurentMovingValue", &MultiplerArrowAnimation::CurentMovingValue)
        .Field("IsForward", &MultiplerArrowAnimation::IsForward)
        .Field("MoneyText", &MultiplerArrowAnimation::MoneyText)
        .Field("MoneyOperationCount", &MultiplerArrowAnimation::MoneyOperationCount)
        .Field("Moving", &MultiplerArrowAnimation::Moving)
        .Method("SetData", &MultiplerArrowAnimation::SetData)
        .Method("StopMoving", &MultiplerArrowAnimation::StopMoving);
}

}

#include "game/qa/BotRoutes.h"

#include "game/route/Boat.h"
#include "game/route/ChangeRoad.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "game/route/RoadSign.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"

namespace game {

namespace {

// The boat's hull is low; its middle is a little above where it lies.
constexpr float kBoatAimHeight = 0.15f;

}

bool BotRoutes::TakesLeft(const ChangeRoad& fork)
{
    for (const auto& [met, left] : forks_)
        if (met == &fork)
            return left;
    const bool left = (seed_ + forks_.size()) % 2 == 1;
    forks_.emplace_back(&fork, left);
    return left;
}

std::vector<std::string> BotRoutes::Forks() const
{
    std::vector<std::string> sides;
    for (const auto& each : forks_)
        sides.push_back(each.second ? "left" : "right");
    return sides;
}

void BotRoutes::NewLevel(std::uint64_t seed)
{
    seed_ = seed;
    forks_.clear();
    roads_.clear();
    riddenSpline_ = nullptr;
}

std::optional<std::pair<glm::vec3, const void*>> BotRoutes::Target(const std::function<bool(const void*)>& fresh)
{
    const MovingController* mover = MovingController::Instance();
    if (!mover || !mover->IsOnArena || !mover->ActualArena)
        return std::nullopt;
    for (const engine::Ref<IObjective>& objective : mover->ActualArena->Objectives) {
        if (!objective || !objective->IsAlive() || !fresh(objective.Get()))
            continue;
        if (const auto* fork = dynamic_cast<const ChangeRoad*>(objective.Get()); fork && !fork->IsShoted()) {
            const RoadSign* sign = (TakesLeft(*fork) ? fork->LeftSign : fork->RightSign).Get();
            if (sign)
                return std::make_pair(sign->GetTransform().Position(), static_cast<const void*>(fork));
        }
        if (const auto* boat = dynamic_cast<const Boat*>(objective.Get()); boat && boat->IsActiveToDamage && !boat->IsInflated())
            return std::make_pair(boat->GetTransform().Position() + glm::vec3(0.0f, kBoatAimHeight, 0.0f), static_cast<const void*>(boat));
    }
    return std::nullopt;
}

void BotRoutes::WatchRoad()
{
    const MovingController* mover = MovingController::Instance();
    const engine::SplineFollower* follower = mover ? mover->spline.Get() : nullptr;
    const engine::Spline* spline = follower ? follower->GetSpline() : nullptr;
    if (!spline || spline == riddenSpline_)
        return;
    if (riddenSpline_)
        roads_.push_back(spline->Object().Name());
    riddenSpline_ = spline;
}

}

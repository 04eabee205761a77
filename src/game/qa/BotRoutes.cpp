#include "game/qa/BotRoutes.h"

#include "game/enemies/Enemy.h"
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

int LivingEnemies(const std::vector<engine::Ref<MovingArena>>& arenas, std::size_t from)
{
    int count = 0;
    for (std::size_t i = from; i < arenas.size(); ++i) {
        if (!arenas[i])
            continue;
        for (const engine::Ref<IObjective>& objective : arenas[i]->Objectives)
            if (const auto* enemy = dynamic_cast<const Enemy*>(objective.Get()); enemy && enemy->IsAlive())
                ++count;
    }
    return count;
}

// What waits on a road: its own arenas, or, for the road the rider is on, the arenas after this one.
int EnemiesOn(const RoadInformation& road, const MovingController& mover)
{
    const engine::SplineFollower* follower = mover.spline.Get();
    if (follower && follower->GetSpline() == road.Spline.Get() && !road.ChangeIfEgall)
        return LivingEnemies(mover.Objectives, static_cast<std::size_t>(std::max(mover.CurentArena + 1, 0)));
    return LivingEnemies(road.OllArena, static_cast<std::size_t>(std::max(road.StartArenaIndex, 0)));
}

}

bool BotRoutes::PrefersLeft(const ChangeRoad& fork)
{
    const MovingController* mover = MovingController::Instance();
    if (!mover)
        return true;
    return EnemiesOn(fork.Left, *mover) <= EnemiesOn(fork.Right, *mover);
}

void BotRoutes::NewLevel()
{
    roads_.clear();
    riddenSpline_ = nullptr;
}

std::optional<std::pair<glm::vec3, const void*>> BotRoutes::Target(const std::function<bool(const void*)>& fresh) const
{
    const MovingController* mover = MovingController::Instance();
    if (!mover || !mover->IsOnArena || !mover->ActualArena)
        return std::nullopt;
    for (const engine::Ref<IObjective>& objective : mover->ActualArena->Objectives) {
        if (!objective || !objective->IsAlive() || !fresh(objective.Get()))
            continue;
        if (const auto* fork = dynamic_cast<const ChangeRoad*>(objective.Get()); fork && !fork->IsShoted()) {
            const RoadSign* sign = (PrefersLeft(*fork) ? fork->LeftSign : fork->RightSign).Get();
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

/*
 * Chooses a side at each fork, throws at the matching sign or at a boat, and logs the roads
 * ridden. Target works on the current arena's objectives and asks TakesLeft for the side, which is
 * fixed at the first call for that fork. SparesSigns is a separate check on a dart's line of
 * flight, and WatchRoad follows the rider's spline. NewLevel clears the choices, since the number
 * of forks met feeds the next one.
 */
#include "game/qa/BotRoutes.h"

#include <glm/geometric.hpp>

#include "game/qa/BotAimMemory.h"
#include "game/route/Boat.h"
#include "game/route/ChangeRoad.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "game/route/RoadSign.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"

namespace game {

namespace {

// A sign or boat thrown at is left alone this long (game seconds) while the dart flies.
constexpr float kRouteRetargetSeconds = 2.5f;

}

bool BotRoutes::TakesLeft(const ChangeRoad& fork)
{
    for (const auto& [met, left] : forks_)
        if (met == &fork)
            return left;
    // The size is read before this fork is added, so it counts from 0. With seed 5 the sums are 5,
    // 6 and 7, which gives left, right, left.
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

bool BotRoutes::Target(float now, BotAimMemory& aimed, const BotThrow& thrown)
{
    const auto take = [&](const IObjective& objective, const engine::GameObject& body) {
        if (!thrown(BotTarget::On(body)))
            return false;
        // The objective is the key, not the sign that was hit, because the loop below asks Fresh
        // about the objective. A throw that did not go out leaves no mark.
        aimed.Aimed(&objective, now, kRouteRetargetSeconds);
        return true;
    };
    const MovingController* mover = MovingController::Instance();
    if (!mover || !mover->IsOnArena || !mover->ActualArena)
        return false;
    for (const engine::Ref<IObjective>& objective : mover->ActualArena->Objectives) {
        if (!objective || !objective->IsAlive() || !aimed.Fresh(objective.Get(), now))
            continue;
        if (const auto* fork = dynamic_cast<const ChangeRoad*>(objective.Get()); fork && !fork->IsShoted()) {
            const RoadSign* sign = (TakesLeft(*fork) ? fork->LeftSign : fork->RightSign).Get();
            if (sign && take(*fork, sign->Object()))
                return true;
        }
        if (const auto* boat = dynamic_cast<const Boat*>(objective.Get()); boat && boat->IsActiveToDamage && !boat->IsInflated())
            if (take(*boat, boat->Object()))
                return true;
    }
    return false;
}

bool BotRoutes::SparesSigns(const engine::Engine& engine, const glm::vec3& from, const glm::vec3& direction, const BotTarget& target)
{
    const float length = glm::length(direction);
    if (length <= 0.0f)
        return true;
    // Both signs of an unshot fork count, so the sign the bot does not want is guarded too, while
    // the target's own is left out.
    std::vector<const engine::Transform*> signs;
    for (const ChangeRoad* fork : engine.FindComponents<ChangeRoad>())
        if (!fork->IsShoted())
            for (const RoadSign* sign : {fork->LeftSign.Get(), fork->RightSign.Get()})
                if (sign && &sign->Object() != target.Body)
                    signs.push_back(&sign->GetTransform());
    if (signs.empty())
        return true;
    // The ray has no length limit, so a sign far behind the target also rules the throw out.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, direction / length, engine::kInfiniteDistance,
                                                                    engine::Physics::GetMask({"NoCollision"}), false))
        for (const engine::Transform* sign : signs)
            if (hit.Object && hit.Object->GetTransform().IsChildOf(*sign))
                return false;
    return true;
}

void BotRoutes::WatchRoad()
{
    const MovingController* mover = MovingController::Instance();
    const engine::SplineFollower* follower = mover ? mover->spline.Get() : nullptr;
    const engine::Spline* spline = follower ? follower->GetSpline() : nullptr;
    if (!spline || spline == riddenSpline_)
        return;
    // The first spline of a level is only remembered: riding A, then B, then C records B and C.
    if (riddenSpline_)
        roads_.push_back(spline->Object().Name());
    riddenSpline_ = spline;
}

}

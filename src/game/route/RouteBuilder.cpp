/*
 * Lays a route spline through platforms by appending sharp control points in riding order.
 * BuildFrom drives it: each platform gives its entry and exit, and ahead of each one but the first
 * comes a bridge point. LastPosition_ carries the exit from one platform to the next, so
 * AddSecondPoint has to run before AddControlToHelper overwrites it. TestSetPoints is a separate
 * step that works on arenas already in the scene.
 */
#include "game/route/RouteBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "game/route/PlatformHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineControlPoint.h"

namespace game {

namespace {

// Two ends closer than this give no direction to bridge along.
constexpr float kSamePointDistance = 0.00001f;

}

engine::SplineControlPoint* RouteBuilder::AppendSharp(const glm::vec3& world)
{
    if (!Spline)
        return nullptr;
    engine::SplineControlPoint& point = Spline->AppendControlPoint(world);
    // Automatic handles are off and both handles have zero length, so nothing rounds the corner.
    point.AutoHandles = false;
    point.AutoHandleDistance = 0.0f;
    point.InHandle = glm::vec3(0.0f);
    point.OutHandle = glm::vec3(0.0f);
    Spline->MarkDirty();
    return &point;
}

void RouteBuilder::AddControlToHelper(PlatformHelper& platform)
{
    if (platform.InPoint)
        platform.PointCurent = AppendSharp(platform.InPoint->Position());
    // A platform with no exit leaves LastPosition_ as it was, and the next bridge starts from the
    // earlier exit.
    if (!platform.OutPoint)
        return;
    LastPosition_ = platform.OutPoint->Position();
    AppendSharp(LastPosition_);
}

void RouteBuilder::AddSecondPoint(const PlatformHelper& platform)
{
    if (platform.InPoint)
        AppendSharp(BridgePoint(platform.InPoint->Position()));
}

// Just off the higher end, lifted, so the rider arcs up and over from one rooftop to the next.
glm::vec3 RouteBuilder::BridgePoint(const glm::vec3& entry) const
{
    const glm::vec3 towardsExit = LastPosition_ - entry;
    const float length = glm::length(towardsExit);
    const glm::vec3 along = length < kSamePointDistance ? glm::vec3(0.0f) : towardsExit / length;
    // Not normalised again, so a steep bridge stands off by less than Distance: 3 across and 4 up
    // gives a flat part of 0.6.
    const glm::vec3 flat(along.x, 0.0f, along.z);
    const glm::vec3 lift(0.0f, UpDistance, 0.0f);
    // The exit end is used only when the entry lies at least UpDistance below it. With entry (0,
    // 5, 20), exit (0, 5, 10), UpDistance 2 and Distance 3, the test 5 > 3 holds and the point is
    // (0, 7, 17).
    if (entry.y > LastPosition_.y - UpDistance)
        return entry + flat * Distance + lift;
    return LastPosition_ - flat * Distance + lift;
}

void RouteBuilder::BuildFrom(std::vector<PlatformHelper*> platforms)
{
    std::stable_sort(platforms.begin(), platforms.end(), PlatformHelper::Before);
    std::erase(platforms, nullptr);
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        if (i > 0)
            AddSecondPoint(*platforms[i]);
        AddControlToHelper(*platforms[i]);
    }
    if (!RemoveFirstPoint || !Spline || Spline->PointCount() < 2)
        return;
    engine::GameObject* first = Spline->Point(0);
    engine::GameObject* second = Spline->Point(1);
    // The first platform's PointCurent may be the point about to be destroyed, so it moves on to
    // the second one.
    for (PlatformHelper* platform : platforms)
        if (platform->PointCurent && &platform->PointCurent->Object() == first)
            platform->PointCurent = second->GetComponent<engine::SplineControlPoint>();
    first->GetTransform().SetParent(nullptr, true);
    GetEngine().Destroy(*first);
    Spline->MarkDirty();
}

void RouteBuilder::TestSetPoints()
{
    if (!controller)
        return;
    std::vector<MovingArena*> arenas;
    for (MovingArena* arena : GetEngine().FindComponents<MovingArena>())
        if (arena->IsActiveAndEnabled())
            arenas.push_back(arena);
    // Names compare as text, so "Arena10" comes before "Arena2" but after "Arena02".
    std::stable_sort(arenas.begin(), arenas.end(),
                     [](const MovingArena* a, const MovingArena* b) { return a->Object().Name() < b->Object().Name(); });
    controller->Objectives.assign(arenas.begin(), arenas.end());
}

void RouteBuilder::Register(engine::Registry& registry)
{
    registry.Component<RouteBuilder>("RouteBuilder")
        .Field("Spline", &RouteBuilder::Spline)
        .Field("UpDistance", &RouteBuilder::UpDistance)
        .Field("Distance", &RouteBuilder::Distance)
        .Field("controller", &RouteBuilder::controller)
        .Field("RemoveFirstPoint", &RouteBuilder::RemoveFirstPoint)
        .Method("TestSetPoints", &RouteBuilder::TestSetPoints)
        .Method("Create", &RouteBuilder::Create);
}

}

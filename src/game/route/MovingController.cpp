#include "game/route/MovingController.h"

#include <algorithm>

#include "game/Instance.h"
#include "game/flow/Player.h"
#include "game/persistence/GamePrefs.h"
#include "game/route/MovingArena.h"
#include "game/route/RoadInformation.h"
#include "game/services/ClickInvoke.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/Registry.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineFollower.h"

namespace game {
namespace {
// Metres of ride left to the arena a tester jumps to.
constexpr float kShortOfJumpedArena = 0.5f;
}

MovingController* MovingController::Instance() { return InstanceOf<MovingController>(); }

void MovingController::Awake() { SetInstance(this); }

void MovingController::Init()
{
    if (spline)
        spline->ControlPointReached.Add(*this, [this](engine::GameObject& point) { ControlPointReached(point); });
    Subscribe();
    IsOnArena = true;
    ActualArena = Objectives.empty() ? nullptr : Objectives.front();
    if (AutoStart)
        Invoke("SetStartGame", 0.1f);
    SetSpeed(GamePrefs::GetMoveSpeed());
}

void MovingController::SetStartGame()
{
    PlaceBeforeStartArena();
    PointReached(Objectives.empty() ? nullptr : Objectives.front().Get());
}

// A tester's jump: the rider waits a little short of the chosen arena, so the ride from the start
// platform arrives there as it arrives anywhere (screens up, then the arena's arrival); the arenas
// passed over stay as they stand.
void MovingController::PlaceBeforeStartArena()
{
    if (StartArena <= 0 || Objectives.size() < 2 || !spline)
        return;
    const MovingArena* arena = Objectives[static_cast<std::size_t>(std::min<int>(StartArena, Objectives.size() - 1))].Get();
    const engine::Spline* route = spline->GetSpline();
    const int point = route && arena ? route->IndexOf(arena->Object()) : -1;
    if (point >= 0)
        spline->SetPosition(route->ToRelative(std::max(0.0f, route->PointDistance(point) - kShortOfJumpedArena)));
}

void MovingController::ControlPointReached(engine::GameObject& point)
{
    MovingArena* arena = point.GetComponent<MovingArena>();
    if (!arena)
        return;
    CurentArena = IndexOf(arena);
    // An arena missing from the list still stops the rider, so its finish must be heard too.
    if (CurentArena < 0)
        SubscribeTo(*arena);
    if (ActualArena.Get() != arena) {
        Stop();
        IsOnArena = true;
        ActualArena = arena;
        ReportArrival();
    }
    arena->PlayerIsReached();
}

void MovingController::PointReached(MovingArena* arena)
{
    if (!arena)
        return;
    Stop();
    ActualArena = arena;
    IsOnArena = true;
    ReportArrival();
    arena->PlayerIsReached();
}

void MovingController::MoveNext(MovingArena& arena)
{
    const Player* player = Player::Instance();
    if (player && !player->IsAlive)
        return;
    // Only the arena being played moves the ride: one ahead cleared from afar finishes again when
    // the player gets there, and a late finish of one already behind (a delay outlasting a revive)
    // or a repeated finish of the current one is stale.
    if (&arena != ActualArena.Get() || IndexOf(&arena) != CurentArena)
        return;
    if (CurentArena < static_cast<int>(Objectives.size()) - 1)
        Move();
    ++CurentArena;
    ReportDeparture();
}

void MovingController::MoveNext()
{
    if (CurentArena < static_cast<int>(Objectives.size()) - 1)
        Move();
    else
        GameIsFinish();
    ++CurentArena;
}

void MovingController::Move()
{
    IsOnArena = false;
    if (spline)
        spline->Play();
}

void MovingController::Stop()
{
    if (spline)
        spline->Pause();
}

void MovingController::DisableSplineMove()
{
    if (spline)
        spline->SetEnabled(false);
}

void MovingController::SetSpeed(float newSpeed)
{
    if (spline)
        spline->Speed = newSpeed;
}

void MovingController::ChangeRoad(const RoadInformation& newRoad)
{
    Unsubscribe();
    Objectives.clear();
    CurentArena = newRoad.StartArenaIndex;
    Objectives = newRoad.OllArena;
    if (spline)
        spline->SwitchSpline(newRoad.Spline.Get(), newRoad.SplinePosition);
    Subscribe();
    Move();
}

void MovingController::GameIsFinish() { engine::Log::Error("Finish"); }

void MovingController::RestartScene()
{
    GamePrefs::SetCurrentLevel(GamePrefs::GetCurrentLevel() + 1);
    GetEngine().LoadScene(0);
}

float MovingController::RoutePosition() const { return spline ? spline->Position : 0.0f; }

void MovingController::Subscribe()
{
    for (const engine::Ref<MovingArena>& arena : Objectives)
        if (arena)
            SubscribeTo(*arena);
}

void MovingController::SubscribeTo(MovingArena& arena)
{
    const bool already = std::any_of(subscriptions_.begin(), subscriptions_.end(),
                                     [&arena](const Subscription& each) { return each.arena.Get() == &arena; });
    if (!already)
        subscriptions_.push_back({&arena, arena.OnFinishedArena.Add(*this, [this](MovingArena& finished) { MoveNext(finished); })});
}

void MovingController::Unsubscribe()
{
    for (const Subscription& subscription : subscriptions_)
        if (subscription.arena)
            subscription.arena->OnFinishedArena.Remove(subscription.id);
    subscriptions_.clear();
}

int MovingController::IndexOf(const MovingArena* arena) const
{
    auto found = std::find_if(Objectives.begin(), Objectives.end(),
                              [arena](const engine::Ref<MovingArena>& each) { return each.Get() == arena; });
    return found == Objectives.end() ? -1 : static_cast<int>(found - Objectives.begin());
}

// The arena's number counted from one, or its custom analytics name.
std::string MovingController::PlaceName(int number) const
{
    if (ActualArena && ActualArena->CostomArenaId)
        return ActualArena->CostomIdName;
    return std::to_string(number);
}

void MovingController::ReportArrival() const
{
    ClickInvoke* analytics = ClickInvoke::Instance();
    const std::string place = PlaceName(CurentArena + 1);
    if (analytics && place != "!")
        analytics->SendPlatformStarted(place);
}

// Called after CurentArena has moved on, so the number is one more than the arrival's.
void MovingController::ReportDeparture() const
{
    ClickInvoke* analytics = ClickInvoke::Instance();
    const std::string place = PlaceName(CurentArena + 1);
    if (analytics && place != "!")
        analytics->SendPlatformFinished(place);
}

void MovingController::Register(engine::Registry& registry)
{
    registry.Component<MovingController>("MovingController")
        .Field("spline", &MovingController::spline)
        .Field("Objectives", &MovingController::Objectives)
        .Field("CurentArena", &MovingController::CurentArena)
        .Field("AutoStart", &MovingController::AutoStart)
        .Field("StartArena", &MovingController::StartArena)
        .Method("SetStartGame", &MovingController::SetStartGame)
        .Method("MoveNext", static_cast<void (MovingController::*)()>(&MovingController::MoveNext))
        .Method("Move", &MovingController::Move)
        .Method("Stop", &MovingController::Stop)
        .Method("DisableSplineMove", &MovingController::DisableSplineMove)
        .Method("SetSpeed", &MovingController::SetSpeed)
        .Method("GameIsFinish", &MovingController::GameIsFinish)
        .Method("RestartScene", &MovingController::RestartScene);
}

}

#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Notification.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class SplineFollower;
}

namespace game {

class MovingArena;
struct RoadInformation;

// Rides the player rig along the level's route and stops at every arena until it finishes.
// Objectives[0] is the start platform, entered when play starts.
class MovingController : public engine::Component {
public:
    static MovingController* Instance();

    engine::Ref<engine::SplineFollower> spline;
    std::vector<engine::Ref<MovingArena>> Objectives;
    engine::Ref<MovingArena> ActualArena;
    bool IsOnArena = false;
    int CurentArena = 0;
    // Starts the ride by itself 0.1 s after start-up, without the game flow (editor only).
    bool AutoStart = false;
    // The stop the ride starts at when play starts (0, the start platform; a tester's jump to a
    // later arena skips the ones before it, a number past the last means the last).
    int StartArena = 0;

    void Awake() override;
    void Start() override { Init(); }

    void Init();
    void SetStartGame();
    void PointReached(MovingArena* arena);
    void MoveNext(MovingArena& arena);
    void MoveNext();
    void Move();
    void Stop();
    void DisableSplineMove();
    void SetSpeed(float newSpeed);
    void ChangeRoad(const RoadInformation& newRoad);
    void GameIsFinish();
    void RestartScene();
    // The follower's relative position along the route; 0 without a follower.
    float RoutePosition() const;

    static void Register(engine::Registry& registry);

private:
    void ControlPointReached(engine::GameObject& point);
    void PlaceBeforeStartArena();
    void Subscribe();
    void SubscribeTo(MovingArena& arena);
    void Unsubscribe();
    int IndexOf(const MovingArena* arena) const;
    std::string PlaceName(int number) const;
    void ReportArrival() const;
    void ReportDeparture() const;

    struct Subscription {
        engine::Ref<MovingArena> arena;
        engine::ListenerId id;
    };
    std::vector<Subscription> subscriptions_;
};

}

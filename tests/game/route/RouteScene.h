#pragma once
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/flow/GameManager.h"
#include "game/flow/Player.h"
#include "game/route/IObjective.h"
#include "game/route/MovingArena.h"
#include "game/route/MovingController.h"
#include "game/services/ClickInvoke.h"
#include "platform/core/Environment.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineControlPoint.h"
#include "platform/spline/SplineFollower.h"
#include "support/TestEngine.h"

namespace testing_support {

// A straight route along +Z with an arena every 20 m (the first is the start platform), each
// holding plain objectives placed ahead of it, and the rig that rides it. Analytics go to a
// data folder of its own.
struct RouteScene {
    // With start false the first frame has not run yet: the lists may still be changed.
    explicit RouteScene(const std::vector<int>& objectivesPerArena, bool start = true)
    {
        test.engine.Statics<engine::Environment>().DataDir = data.Path();
        route = &test.engine.CreateObject("Route").AddComponent<engine::Spline>();
        for (std::size_t i = 0; i < objectivesPerArena.size(); ++i) {
            engine::SplineControlPoint& point = route->AppendControlPoint({0.0f, 0.0f, 20.0f * static_cast<float>(i)});
            point.MakeSharp();
            point.Object().SetName("Arena" + std::to_string(i));
            game::MovingArena& arena = point.Object().AddComponent<game::MovingArena>();
            arenas.push_back(&arena);
            objectives.emplace_back();
            for (int k = 0; k < objectivesPerArena[i]; ++k) {
                engine::GameObject& target = test.engine.CreateObject("Target" + std::to_string(k), &point.GetTransform());
                target.GetTransform().SetLocalPosition({4.0f * static_cast<float>(k) - 2.0f, 1.0f, 8.0f});
                game::IObjective& objective = target.AddComponent<game::IObjective>();
                arena.Objectives.push_back(&objective);
                objectives.back().push_back(&objective);
            }
        }
        engine::GameObject& rig = test.engine.CreateObject("Rig");
        follower = &rig.AddComponent<engine::SplineFollower>();
        follower->spline = route;
        mover = &rig.AddComponent<game::MovingController>();
        mover->spline = follower;
        for (game::MovingArena* arena : arenas)
            mover->Objectives.push_back(arena);
        player = &test.engine.CreateObject("Player").AddComponent<game::Player>();
        test.engine.CreateObject("Analytics").AddComponent<game::ClickInvoke>();
        if (start)
            test.Frames(1);
    }

    void Kill(int arena)
    {
        for (game::IObjective* objective : objectives[static_cast<std::size_t>(arena)])
            if (objective->IsAlive())
                objective->ObjectiveFinish();
    }
    float RiderZ() const { return follower->GetTransform().Position().z; }
    bool StoppedAt(int arena) const
    {
        return mover->IsOnArena && mover->ActualArena == arenas[static_cast<std::size_t>(arena)] && !follower->IsPlaying();
    }
    // Rides until the rider stops at an arena (or gives up after a while).
    void RideToNextStop()
    {
        for (int i = 0; i < 600 && !(mover->IsOnArena && !follower->IsPlaying()); ++i)
            test.Frames(1);
    }
    // The "platformIndex" of every arena-arrival event logged so far.
    std::vector<std::string> PlatformsStarted() const
    {
        std::vector<std::string> places;
        std::ifstream file(data.Path() / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("name", "") == "PlatformStarted")
                places.push_back(event["params"].value("platformIndex", ""));
        }
        return places;
    }

    TestEngine test;
    TempFolder data;
    engine::Spline* route = nullptr;
    engine::SplineFollower* follower = nullptr;
    game::MovingController* mover = nullptr;
    game::Player* player = nullptr;
    std::vector<game::MovingArena*> arenas;
    std::vector<std::vector<game::IObjective*>> objectives;
};

}

/*
 * Rides a RouteScene from arena to arena and checks when the rider stops, waits and goes on. A
 * test starts the ride, lets frames run until the next stop, finishes objectives, and reads the
 * mover's CurentArena and the follower's playing state. Deaths, revives, delays and repeated
 * finishes are mixed in to show that the ride moves on once per arena. The Objectives tests then
 * cover single objective kinds: activation and finish events, one that clears itself on arrival,
 * and one that ends the level.
 */
#include <gtest/gtest.h>

#include "game/route/SetSkinObjective.h"
#include "game/route/ShootObjective.h"
#include "game/route/WinObjective.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "game/route/RouteScene.h"

using namespace game;
using testing_support::RouteScene;

TEST(Route, StartsAtThePlatformRidesToEachArenaAndWaitsForItsObjectives)
{
    RouteScene scene({0, 2, 1});
    EXPECT_TRUE(scene.mover->IsOnArena);
    EXPECT_EQ(scene.follower->Speed, 15.0f);

    scene.mover->SetStartGame();
    // The start platform has nothing alive, so the ride begins at once.
    EXPECT_TRUE(scene.follower->IsPlaying());
    // While riding, CurentArena already holds the index of the arena ahead, not the one just left.
    EXPECT_EQ(scene.mover->CurentArena, 1);
    scene.RideToNextStop();
    EXPECT_TRUE(scene.StoppedAt(1));
    EXPECT_NEAR(scene.RiderZ(), 20.0f, 1e-3f);

    scene.test.Seconds(3.0);
    EXPECT_NEAR(scene.RiderZ(), 20.0f, 1e-3f);
    scene.objectives[1][0]->ObjectiveFinish();
    // One of the two objectives is still alive, so the rider must stay.
    EXPECT_FALSE(scene.follower->IsPlaying());
    scene.objectives[1][1]->ObjectiveFinish();
    // No frame runs between the last finish and this check: the departure happens inside the
    // ObjectiveFinish call.
    EXPECT_TRUE(scene.follower->IsPlaying());
    EXPECT_FALSE(scene.mover->IsOnArena);
    EXPECT_EQ(scene.mover->CurentArena, 2);
    scene.RideToNextStop();
    EXPECT_TRUE(scene.StoppedAt(2));
}

TEST(Route, AnArenaClearedFromAfarFinishesWhenReached)
{
    RouteScene scene({0, 1, 1, 1});
    scene.mover->SetStartGame();
    scene.RideToNextStop();
    ASSERT_TRUE(scene.StoppedAt(1));

    // Clearing an arena ahead must not disturb the stop at arena 1. It takes effect when the rider
    // gets there.
    scene.Kill(2);
    scene.test.Frames(10);
    EXPECT_TRUE(scene.StoppedAt(1));
    EXPECT_EQ(scene.mover->CurentArena, 1);

    scene.Kill(1);
    // One call has to cover the way from z 20 to 60. The helper returns after the first frame that
    // ends with the rider halted on an arena, so a lasting halt at arena 2 would end it early.
    scene.RideToNextStop();
    // Arena 2 finished on arrival: the rider rode on to arena 3 without stopping for good.
    EXPECT_TRUE(scene.StoppedAt(3));
    EXPECT_NEAR(scene.RiderZ(), 60.0f, 1e-3f);
}

TEST(Route, ADelayedArenaFinishesItsDelayAfterTheLastDeath)
{
    RouteScene scene({0, 1, 0});
    MovingArena& arena = *scene.arenas[1];
    arena.IsDelayed = true;
    arena.Delay = 2.0f;
    // Negative means the event has not come yet.
    float notDelayedAt = -1.0f;
    float finishedAt = -1.0f;
    arena.NotDelayed.AddListener([&] { notDelayedAt = engine::Time::GameTime(); });
    arena.WasFinished.AddListener([&] { finishedAt = engine::Time::GameTime(); });
    scene.mover->SetStartGame();
    scene.RideToNextStop();

    scene.Kill(1);
    const float deathAt = engine::Time::GameTime();
    // Both times are read within the same frame, so they can be compared exactly: NotDelayed fires
    // during the kill, without waiting for the delay.
    EXPECT_EQ(notDelayedAt, deathAt);
    EXPECT_LT(finishedAt, 0.0f);
    scene.test.Seconds(1.9);
    EXPECT_LT(finishedAt, 0.0f);
    EXPECT_TRUE(scene.StoppedAt(1));
    scene.test.Seconds(0.2);
    // 1.9 + 0.2 = 2.1 seconds have passed, just beyond the delay. The tolerance is there because
    // the finish lands on a frame, not exactly on the 2 second mark.
    EXPECT_NEAR(finishedAt - deathAt, 2.0f, 0.02f);
    EXPECT_TRUE(scene.follower->IsPlaying());
}

TEST(Route, ArrivalsAreReportedByArenaNumberOrCustomName)
{
    struct Case {
        bool custom;
        std::string name;
        std::vector<std::string> expected;
    };
    // Reported numbers are one above the arena's index, so the start platform is "1". A custom
    // name replaces the number of its own arena, and the name "!" leaves that arrival out of the
    // log.
    const std::vector<Case> cases = {
        {false, "", {"1", "2", "3", "4"}},
        {true, "Boss", {"1", "2", "Boss", "4"}},
        {true, "!", {"1", "2", "4"}},
    };
    for (const Case& each : cases) {
        // A new scene for each case brings its own data folder, so events of the previous case are
        // not counted.
        RouteScene scene({0, 1, 1, 1});
        scene.arenas[2]->CostomArenaId = each.custom;
        scene.arenas[2]->CostomIdName = each.name;
        scene.mover->SetStartGame();
        for (int arena = 1; arena <= 3; ++arena) {
            scene.RideToNextStop();
            ASSERT_TRUE(scene.StoppedAt(arena)) << each.name;
            // A custom name changes the report but not the mover's count.
            if (arena == 2)
                EXPECT_EQ(scene.mover->CurentArena, 2);
            scene.Kill(arena);
        }
        EXPECT_EQ(scene.PlatformsStarted(), each.expected) << "custom name '" << each.name << "'";
        // Leaving arena 3 (index 2) moved the count on to the number the departure carries.
        EXPECT_EQ(scene.mover->CurentArena, 4);
    }
}

TEST(Route, TheLastArenaKeepsTheRiderPausedAfterItsFinish)
{
    RouteScene scene({0, 1});
    scene.mover->SetStartGame();
    scene.RideToNextStop();
    ASSERT_TRUE(scene.StoppedAt(1));
    scene.Kill(1);
    // The count moves past the last index, 1, although there is no arena left to ride to.
    EXPECT_EQ(scene.mover->CurentArena, 2);
    scene.test.Seconds(2.0);
    EXPECT_TRUE(scene.StoppedAt(1));
    EXPECT_NEAR(scene.RiderZ(), 20.0f, 1e-3f);
}

TEST(Route, FinishesWhileThePlayerIsDeadAreIgnoredAndTheReviveRidesOn)
{
    RouteScene scene({0, 2, 1});
    scene.mover->SetStartGame();
    scene.RideToNextStop();
    scene.player->Damaged(500.0f);
    ASSERT_FALSE(scene.player->IsAlive);

    // The objectives do finish here, but the mover must not act on it while the player is dead.
    scene.Kill(1);
    scene.test.Seconds(1.0);
    EXPECT_TRUE(scene.StoppedAt(1));
    EXPECT_EQ(scene.mover->CurentArena, 1);

    scene.player->Revive();
    EXPECT_EQ(scene.player->CurentHealth, 200.0f);
    // The ride resumes within the Revive call itself, before another frame has run.
    EXPECT_TRUE(scene.follower->IsPlaying());
    EXPECT_EQ(scene.mover->CurentArena, 2);
}

TEST(Route, AReviveSkipsTheArenaWhereThePlayerDied)
{
    RouteScene scene({0, 2, 1});
    scene.mover->SetStartGame();
    scene.RideToNextStop();
    scene.player->CurentHealth = 50.0f;
    // 60 damage against 50 health is fatal. The arena's objectives are left alone, so finding them
    // dead below is the revive's work.
    scene.player->Damaged(60.0f);
    scene.player->Revive();
    EXPECT_EQ(scene.player->CurentHealth, 200.0f);
    for (IObjective* objective : scene.objectives[1])
        EXPECT_FALSE(objective->IsAlive());
    scene.RideToNextStop();
    EXPECT_TRUE(scene.StoppedAt(2));

    // A late second revive callback while alive must not skip the arena being fought.
    scene.player->Revive();
    EXPECT_TRUE(scene.StoppedAt(2));
    EXPECT_TRUE(scene.objectives[2][0]->IsAlive());
}

TEST(Route, AnArenaNotInTheListStillStopsTheRider)
{
    // The first frame is held back so that the mover's list can still be changed.
    RouteScene scene({0, 1, 1, 1}, false);
    // Arena 2 leaves the mover's list but keeps its place on the spline at z 40, so the rider
    // still passes through it.
    scene.mover->Objectives.erase(scene.mover->Objectives.begin() + 2);
    scene.test.Frames(1);
    scene.mover->SetStartGame();
    scene.RideToNextStop();
    scene.Kill(1);
    scene.RideToNextStop();
    EXPECT_TRUE(scene.StoppedAt(2));
    // -1 stands for an arena that is not in the list.
    EXPECT_EQ(scene.mover->CurentArena, -1);
    EXPECT_NEAR(scene.RiderZ(), 40.0f, 1e-3f);

    // Like any arena, it lets the rider go once its objectives are done.
    scene.Kill(2);
    scene.RideToNextStop();
    EXPECT_TRUE(scene.StoppedAt(3));
    EXPECT_NEAR(scene.RiderZ(), 60.0f, 1e-3f);
}

TEST(Route, ALateFinishOfAnArenaBehindLeavesTheRiderAtTheLiveArena)
{
    RouteScene scene({0, 1, 1, 1});
    MovingArena& delayed = *scene.arenas[1];
    delayed.IsDelayed = true;
    delayed.Delay = 2.0f;
    scene.mover->SetStartGame();
    scene.RideToNextStop();
    ASSERT_TRUE(scene.StoppedAt(1));

    // Killed before clearing the arena; the revive finishes it after its delay.
    scene.player->Damaged(500.0f);
    scene.player->Revive();
    // The revive's finish is due at 2.0 s. The death at 1.9 s would bring a second one at about
    // 3.9 s, by which time the rider, needing about 1.3 s for 20 m at speed 15, is at arena 2.
    scene.test.Seconds(1.9);
    // The arena's enemy dies late: its own delayed finish comes when the rider is long gone.
    scene.objectives[1][0]->ObjectiveFinish();
    scene.test.Seconds(0.2);
    scene.RideToNextStop();
    ASSERT_TRUE(scene.StoppedAt(2));
    // Long enough to take in the stale finish at about 3.9 s.
    scene.test.Seconds(3.0);
    EXPECT_TRUE(scene.StoppedAt(2)) << "the stale finish pulled the rider off the live arena";
    EXPECT_EQ(scene.mover->CurentArena, 2);
    EXPECT_NEAR(scene.RiderZ(), 40.0f, 1e-3f);

    // A repeated finish of the arena being played moves the ride on once.
    scene.Kill(2);
    scene.arenas[2]->ArenaIsFinish();
    // Kill already moved the count from 2 to 3, so the direct ArenaIsFinish call must not make it
    // 4.
    EXPECT_EQ(scene.mover->CurentArena, 3);
    scene.RideToNextStop();
    EXPECT_TRUE(scene.StoppedAt(3));
}

// ---- objectives ----

TEST(Objectives, AShootObjectiveActivatesOnceAndFinishesOnce)
{
    testing_support::TestEngine test;
    ShootObjective& shoot = test.engine.CreateObject("Sign").AddComponent<ShootObjective>();
    // With AutoStart the objective activates in the first frame, without any arena arrival.
    shoot.AutoStart = true;
    int here = 0;
    int done = 0;
    int killed = 0;
    shoot.CharacterIsHere.AddListener([&] { ++here; });
    shoot.ObjectiveIsFinish.AddListener([&] { ++done; });
    shoot.WasKilled.AddListener([&] {
        // The objective must already count as dead when its listeners run.
        EXPECT_FALSE(shoot.IsAlive());
        ++killed;
    });
    test.Frames(1);
    EXPECT_TRUE(shoot.IsActive());
    shoot.IsOnThisArena();
    EXPECT_EQ(here, 1);

    shoot.Finished();
    shoot.Finished();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(killed, 1);
    // A finished objective cannot be activated again.
    shoot.IsOnThisArena();
    EXPECT_EQ(here, 1);
}

TEST(Objectives, ASkinObjectiveLetsTheRideContinueAtOnce)
{
    RouteScene scene({0, 0, 0});
    engine::GameObject& holder = scene.test.engine.CreateObject("Skin", &scene.arenas[1]->GetTransform());
    SetSkinObjective& skin = holder.AddComponent<SetSkinObjective>();
    scene.arenas[1]->Objectives = {&skin};
    scene.arenas[1]->Init();
    scene.mover->SetStartGame();
    // The 20 m to arena 1 take about 1.3 s at speed 15, so after 1.5 s the rider has arrived and
    // left again.
    scene.test.Seconds(1.5);
    EXPECT_FALSE(skin.IsAlive());
    EXPECT_FALSE(scene.mover->IsOnArena);
    EXPECT_EQ(scene.mover->CurentArena, 2);
}

TEST(Objectives, AWinObjectiveEndsTheLevelOnArrivalAndTheRideNeverResumes)
{
    RouteScene scene({0, 0});
    GameManager& manager = scene.test.engine.CreateObject("Game").AddComponent<GameManager>();
    engine::GameObject& holder = scene.test.engine.CreateObject("Win", &scene.arenas[1]->GetTransform());
    WinObjective& win = holder.AddComponent<WinObjective>();
    scene.arenas[1]->Objectives = {&win};
    scene.test.Frames(1);
    scene.mover->SetStartGame();
    scene.RideToNextStop();
    EXPECT_TRUE(scene.StoppedAt(1));
    EXPECT_TRUE(manager.WasSeted());
    EXPECT_TRUE(manager.HasWon());
    scene.test.Seconds(3.0);
    EXPECT_TRUE(scene.StoppedAt(1));
    // The win objective stays alive after ending the level, so its arena is never cleared and the
    // rider is held there.
    EXPECT_TRUE(win.IsAlive());
}

TEST(Objectives, AWinWiredFromAFinaleThatIsCompletedEarlyWaitsForTheArrival)
{
    RouteScene scene({0, 1, 0});
    GameManager& manager = scene.test.engine.CreateObject("Game").AddComponent<GameManager>();
    engine::GameObject& holder = scene.test.engine.CreateObject("Win", &scene.arenas[2]->GetTransform());
    WinObjective& win = holder.AddComponent<WinObjective>();
    // Arrival alone no longer wins. The level ends once FinishGame has been called and the rider
    // has reached this arena, in either order of events tested here: the call comes first.
    win.AutoFinishGame = false;
    scene.arenas[2]->Objectives = {&win};
    scene.test.Frames(1);
    scene.mover->SetStartGame();
    win.FinishGame();
    EXPECT_FALSE(manager.WasSeted()) << "filled from the ride, two arenas short";
    scene.RideToNextStop();
    EXPECT_TRUE(scene.StoppedAt(1));
    // Stopping at an arena other than the objective's own must not release the early win.
    EXPECT_FALSE(manager.WasSeted());
    scene.Kill(1);
    scene.RideToNextStop();
    EXPECT_TRUE(scene.StoppedAt(2));
    EXPECT_TRUE(manager.HasWon()) << "won on arrival";
}

/*
 * Checks how the level progress bar is filled by its different sources. BarScene places a rider on
 * a test route, and FillBar turns the route position into the image's FillAmount until a finish
 * point or manual mode takes the bar over. From then on the fill comes from a distance, as one
 * minus the distance left over the distance at the start. The boss test stands apart and builds a
 * new engine for each of its two cases.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/flow/BossLevelData.h"
#include "game/hud/BossUISetting.h"
#include "game/hud/FilbarInGameHelper.h"
#include "game/hud/FillBar.h"
#include "game/hud/FinishPlace.h"
#include "game/route/MovingController.h"
#include "platform/spline/SplineFollower.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "game/route/RouteScene.h"

using namespace game;
using testing_support::RouteScene;

namespace {

// A route of 100 m (start, one arena, finish) and the HUD's bar.
struct BarScene {
    BarScene() : scene({0, 0, 0, 0, 0, 0}, false)
    {
        engine::GameObject& barObject = scene.test.engine.CreateObject("Bar");
        barObject.AddComponent<engine::RectTransform>();
        fill = &barObject.AddComponent<engine::Image>();
        fill->DrawMode = engine::ImageMode::Filled;
        bar = &barObject.AddComponent<FillBar>();
        bar->img = fill;
    }
    // Pausing keeps the follower from riding on from the set position, and the three frames let
    // the bar catch up before it is read.
    void At(float relative)
    {
        scene.follower->Pause();
        scene.follower->SetPosition(relative);
        scene.test.Frames(3);
    }

    RouteScene scene;
    engine::Image* fill = nullptr;
    FillBar* bar = nullptr;
};

}

TEST(ProgressBar, FollowsTheRouteAheadOfTheRiderAndNeverLeavesZeroToOne)
{
    BarScene bar;
    bar.scene.test.Frames(1);
    EXPECT_FLOAT_EQ(bar.fill->FillAmount, 0.0f);
    // The fill is the route position times 1.1, held at 1: 0.5 gives 0.55, 0.9 gives 0.99, and
    // 0.95 would give 1.045 and so reads 1. The bar is full from 1 / 1.1, about 0.909, onwards.
    const struct {
        float route, fill;
    } cases[] = {{0.0f, 0.0f}, {0.5f, 0.55f}, {0.9f, 0.99f}, {1.0f / 1.1f, 1.0f}, {0.95f, 1.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        bar.At(c.route);
        EXPECT_NEAR(bar.fill->FillAmount, c.fill, 1e-4f) << "route at " << c.route;
    }
    // Not-a-number fails both comparisons below, so a stray one that reached the image would be
    // caught.
    for (float stray : {-3.0f, 7.0f, std::numeric_limits<float>::quiet_NaN()}) {
        bar.bar->SetAmount(stray);
        EXPECT_GE(bar.fill->FillAmount, 0.0f);
        EXPECT_LE(bar.fill->FillAmount, 1.0f);
    }
}

TEST(ProgressBar, DistanceFillHasNoDivisionByAZeroStart)
{
    // The first argument is the distance left, the second the distance at the start: 10 of 40 left
    // gives 1 - 10/40 = 0.75. A start of zero gives an empty bar.
    EXPECT_FLOAT_EQ(FillBar::DistanceFill(5.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(FillBar::DistanceFill(0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(FillBar::DistanceFill(10.0f, 40.0f), 0.75f);
    EXPECT_FLOAT_EQ(FillBar::DistanceFill(40.0f, 40.0f), 0.0f);
}

TEST(ProgressBar, AFinishPointTakesOverFromTheRoute)
{
    BarScene bar;
    engine::GameObject& finish = bar.scene.test.engine.CreateObject("Finish");
    // The finish stands at the route's end, 100 m out, so halfway reads 0.5 here and not the 0.55
    // the route alone would give.
    finish.GetTransform().SetPosition({0, 0, 100});
    FilbarInGameHelper& helper = bar.scene.test.engine.CreateObject("Helper").AddComponent<FilbarInGameHelper>();
    helper.FinishPoint = &finish;
    bar.scene.test.Frames(1);
    EXPECT_FALSE(bar.bar->IsAutomatic());
    EXPECT_NEAR(bar.fill->FillAmount, 0.0f, 1e-4f);
    bar.At(0.5f);
    EXPECT_NEAR(bar.fill->FillAmount, 0.5f, 1e-3f);
    bar.At(1.0f);
    EXPECT_NEAR(bar.fill->FillAmount, 1.0f, 1e-3f);
}

TEST(ProgressBar, AFinishPlaceJumpsToFullNearTheEndAndStays)
{
    BarScene bar;
    engine::GameObject& reference = bar.scene.test.engine.CreateObject("Reference");
    reference.GetTransform().SetPosition({0, 0, 40});
    FinishPlace& place = bar.scene.test.engine.CreateObject("Place").AddComponent<FinishPlace>();
    place.RefTransform = &reference;
    bar.bar->SwitchToManualSetting();
    bar.scene.test.Frames(3);
    EXPECT_FLOAT_EQ(place.StartDistance, 40.0f);
    reference.GetTransform().SetPosition({0, 0, 20});
    bar.scene.test.Frames(3);
    EXPECT_NEAR(bar.fill->FillAmount, 0.5f, 1e-4f);
    reference.GetTransform().SetPosition({0, 0, 1});  // 97.5 % of the way
    bar.scene.test.Frames(3);
    EXPECT_TRUE(place.IsFilled());
    EXPECT_FLOAT_EQ(bar.fill->FillAmount, 1.0f);
    // At 30 of 40 the formula would give 0.25; once filled, the place no longer follows the
    // distance.
    reference.GetTransform().SetPosition({0, 0, 30});
    bar.scene.test.Frames(3);
    EXPECT_FLOAT_EQ(bar.fill->FillAmount, 1.0f);
}

TEST(ProgressBar, TheBossLabelComesOnlyOnABossLevel)
{
    for (bool boss : {false, true}) {
        testing_support::TestEngine test;
        engine::GameObject& level = test.engine.CreateObject("Level");
        // The object is inactive while the flag is set, so the flag is in place before the level
        // becomes active.
        level.SetActive(false);
        level.AddComponent<BossLevelData>().IsBossLevel = boss;
        level.SetActive(true);
        engine::GameObject& frame = test.engine.CreateObject("Frame");
        frame.AddComponent<engine::RectTransform>();
        engine::Image& end = frame.AddComponent<engine::Image>();
        end.Sprite = "Icons/Flag";
        engine::GameObject& label = test.engine.CreateObject("BossLabel", &frame.GetTransform());
        label.SetActive(false);
        BossUISetting& setting = frame.AddComponent<BossUISetting>();
        setting.levelbar = &end;
        setting.BossSprite = "Icons/Boss";
        setting.LevelBossText = &label;
        int raised = 0;
        setting.IsLevelBoss.AddListener([&raised] { ++raised; });
        test.Seconds(0.5);
        EXPECT_EQ(label.ActiveSelf(), boss);
        EXPECT_EQ(end.Sprite, boss ? "Icons/Boss" : "Icons/Flag");
        EXPECT_EQ(raised, boss ? 1 : 0);
        test.Seconds(5.0);
        // The reference reads null once the label is destroyed; 5.5 seconds have passed by now,
        // and an ordinary level keeps its label.
        EXPECT_EQ(setting.LevelBossText.Get() == nullptr, boss) << "the label goes after five seconds";
    }
}

/*
 * Runs the two coin animations of the results screen in a simulated scene and checks what the
 * player sees against what is saved. Each test places elements on a canvas, wires them into the
 * animation component, steps one frame before playing, then advances time until the coins have
 * landed. The headshot flight only moves numbers between two labels and ends in a callback, while
 * the waypoint flight saves its amount in GamePrefs at once and raises the shown count as coins
 * land.
 */
#include <gtest/gtest.h>

#include "game/hud/HeadshootCounter.h"
#include "game/persistence/GamePrefs.h"
#include "game/results/MoneyGoAnimation.h"
#include "game/results/MoneyGoCookyChangedScaleFixSizeAndTexts.h"
#include "game/results/ResultsScene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using game::GamePrefs;
using game::MoneyGoAnimation;
using game::MoneyGoCookyChangedScaleFixSizeAndTexts;
using testing_support::TempFolder;

namespace {

// A screen canvas with interface elements placed in pixels, for coins to fly between.
struct FlightScene : testing_support::ResultsScene {
    explicit FlightScene(const TempFolder& data) : ResultsScene(data)
    {
        canvas = &test.engine.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }

    // Elements are parented to the canvas first and then placed by world position, so the
    // coordinates given are the ones the coins fly between.
    engine::GameObject& Element(const std::string& name, glm::vec2 at)
    {
        engine::GameObject& element = test.engine.CreateObject(name, &canvas->GetTransform());
        element.AddComponent<engine::RectTransform>();
        element.GetTransform().SetPosition({at.x, at.y, 0.0f});
        return element;
    }
    engine::Text& Label(const std::string& name) { return Element(name, {0.0f, 0.0f}).AddComponent<engine::Text>(); }

    engine::GameObject* canvas = nullptr;
};

}

TEST(HeadshotCoins, EachHeadshotFliesFromTheCountToTheResultAndTheCallbackComesLast)
{
    struct Case {
        // headshots is the level's count, played the number passed to PlayAnimation. With 60 of
        // each, 50 coins fly: the base label ends at "+10" and the result at "50". With 12 and a
        // MaxValue of 10, the base still drops to "+0" while the result stays at "10".
        int headshots;
        int played;
        int maxValue;
        const char* base;
        const char* result;
    };
    // Up to 50 coins; the result label stops at MaxValue.
    const Case cases[] = {{4, 4, 10, "+0", "4"}, {12, 12, 10, "+0", "10"}, {60, 60, 100, "+10", "50"}, {3, 0, 10, "+3", "0"}};
    for (const Case& c : cases) {
        TempFolder data;
        FlightScene scene(data);
        game::HeadshootCounter::CurentHeadshoot() = c.headshots;
        engine::GameObject& from = scene.Element("From", {270.0f, 300.0f});
        auto& flight = from.AddComponent<MoneyGoCookyChangedScaleFixSizeAndTexts>();
        flight.GoPosition = &scene.Element("To", {270.0f, 800.0f}).GetTransform();
        flight.ParticleObject.Key = "ui/Coin";
        flight.BaseText = &scene.Label("Base");
        flight.ResultText = &scene.Label("Result");
        flight.MaxValue = c.maxValue;
        scene.test.Frames(1);
        std::string resultAtCallback;
        int calls = 0;
        // The result text is copied inside the callback, because reading it afterwards could not
        // show whether the last coin had landed by then.
        flight.PlayAnimation(c.played, [&] {
            ++calls;
            resultAtCallback = flight.ResultText->Value;
        });
        EXPECT_EQ(flight.BaseText->Value, "+" + std::to_string(c.headshots)) << "starts from the level's headshots";
        EXPECT_EQ(flight.ResultText->Value, "0");
        // The wait grows with the coins, 16 seconds for 60. For 0 coins it is one second, and the
        // callback is still expected once.
        scene.test.Seconds(0.25 * c.played + 1.0);
        EXPECT_EQ(calls, 1) << c.played;
        EXPECT_EQ(resultAtCallback, c.result) << "every coin is in before the callback";
        EXPECT_EQ(flight.BaseText->Value, c.base);
        EXPECT_EQ(GamePrefs::GetCoins(), 0) << "nothing is credited";
    }
}

TEST(WaypointCoins, TheAmountIsSavedAtOnceAndLandsShareByShareThenTheRest)
{
    TempFolder data;
    FlightScene scene(data);
    engine::GameObject& holder = scene.Element("Payout", {270.0f, 300.0f});
    auto& flight = holder.AddComponent<MoneyGoAnimation>();
    flight.Coin.Key = "ui/Coin";
    flight.SpawnPoint = &scene.Element("Spawn", {270.0f, 300.0f}).GetTransform();
    flight.GoPoint = &scene.Element("Counter", {500.0f, 920.0f}).GetTransform();
    for (int i = 0; i < 3; ++i)
        flight.MoneyMoveTransform.emplace_back(&scene.Element("Point" + std::to_string(i), {150.0f + 120.0f * i, 500.0f}).GetTransform());
    flight.GoSpeedToMovepoint = 2000.0f;
    flight.GoSpeedToFinishPoint = 1500.0f;
    scene.test.Frames(1);

    flight.PlayAnimation(100);
    EXPECT_EQ(GamePrefs::GetCoins(), 100) << "saved whole when the payout is granted";
    EXPECT_EQ(GamePrefs::GetShownCoins(), 0);
    // Holds each new value of the shown count in order, so a share landing in one step appears as
    // one entry however many frames lie between.
    std::vector<int> shown;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        scene.test.Frames(1);
        if (shown.empty() || GamePrefs::GetShownCoins() != shown.back())
            shown.push_back(GamePrefs::GetShownCoins());
    }
    // Three coins of 33 and the one left over (which may come in the frame the last coin lands).
    ASSERT_GE(shown.size(), 4u);
    // The fourth value can be 99 or 100, so only the first three are compared exactly and the
    // total is checked at the end.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 3), (std::vector<int>{0, 33, 66}));
    EXPECT_EQ(shown.back(), 100);
    EXPECT_EQ(flight.OwedCoins(), 0);

    // A payout whose element goes away mid-flight lands what was still flying, once.
    flight.PlayAnimation(30);
    scene.test.Seconds(0.3);
    // The 30 coins must be settled by the deactivation itself, as no frame runs before the checks.
    // Reactivating must not land them again.
    holder.SetActive(false);
    EXPECT_EQ(GamePrefs::GetShownCoins(), 130);
    EXPECT_EQ(GamePrefs::GetCoins(), 130);
    holder.SetActive(true);
    scene.test.Seconds(3.0);
    EXPECT_EQ(GamePrefs::GetShownCoins(), 130);

    // No waypoints: the whole amount is the rest.
    flight.MoneyMoveTransform.clear();
    flight.PlayAnimation(7);
    scene.test.Seconds(1.5);
    EXPECT_EQ(GamePrefs::GetShownCoins(), 137);
}

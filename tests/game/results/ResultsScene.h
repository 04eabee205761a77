#pragma once
#include <string>

#include <gtest/gtest.h>

#include "game/flow/InGameMoneyHelper.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Environment.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace testing_support {

// A run of the game's content with the player's data folder, stepping a portrait phone screen.
struct ResultsScene {
    explicit ResultsScene(const TempFolder& data) : test(POPSHOT_CONTENT_DIR)
    {
        test.engine.Statics<engine::Environment>().DataDir = data.Path();
        test.engine.GetInput().SetScreenSize({540.0f, 960.0f});
        test.engine.SetBuildList({"MainScene"});
        test.engine.SetSceneBuilder([this](engine::Engine&, const std::string&) {
            ++reloads;
            return true;
        });
    }

    void Earned(int coins, int kills)
    {
        game::InGameMoneyHelper::CurentEarnedMoney() = coins;
        game::InGameMoneyHelper::CurentKilledEnemy() = kills;
    }

    engine::GameObject& Screen(const std::string& key)
    {
        engine::GameObject* screen = test.assets->Instantiate(key);
        EXPECT_NE(screen, nullptr) << key;
        test.Frames(2);
        return *screen;
    }

    static engine::GameObject& Child(engine::GameObject& root, const std::string& path)
    {
        engine::Transform* found = root.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->Owner();
    }

    // A finger pressed on the middle of the element and lifted a frame later, as a player taps.
    void Tap(engine::GameObject& root, const std::string& path)
    {
        engine::RectTransform* rect = Child(root, path).GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        const glm::vec2 at = rect->ScreenRect().Center();
        test.engine.GetInput().PressFinger(0, at);
        test.Frames(1);
        test.engine.GetInput().ReleaseFinger(0);
        test.Frames(1);
    }

    // Lets the local SDK load its rewarded advert.
    void WaitForAdverts() { test.Seconds(engine::LocalSdk::Current()->Settings.AdvertLoadSeconds + 0.1); }

    // Sits through the advert on screen to its end (watched) or closes it at once (not watched).
    void FinishAdvert(bool watched)
    {
        engine::LocalSdk& sdk = *engine::LocalSdk::Current();
        ASSERT_TRUE(sdk.Overlay().Showing);
        if (watched)
            test.Seconds(sdk.Settings.AdvertSeconds + 0.1);
        sdk.CloseAdvert();
        test.Frames(2);
    }

    TestEngine test;
    int reloads = 0;
};

}

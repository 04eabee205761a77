#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "game/finales/FinaleEnd.h"
#include "game/finales/MoreBallonsUI.h"
#include "game/offers/PowerUpUIBase.h"
#include "game/offers/StartPWIconClicker.h"
#include "game/results/WinMultipler.h"
#include "game/services/AdsController.h"
#include "game/services/OfflineOnlineButtonClicked.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/LocalSdk.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopScene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

using game::OfflineOnlineButtonClicked;

namespace {

// An advert button with its two looks.
struct AdvertButton {
    explicit AdvertButton(testing_support::TestEngine& test)
    {
        engine::GameObject& root = test.engine.CreateObject("Rewarded");
        normal = &test.engine.CreateObject("Look", &root.GetTransform());
        noInternet = &test.engine.CreateObject("NoVideo", &root.GetTransform());
        button = &root.AddComponent<OfflineOnlineButtonClicked>();
        button->NormalAds = normal;
        button->NoInternetAds = noInternet;
        // Wired after the fact, as a template would have them: the first look comes from enabling.
        root.SetActive(false);
        root.SetActive(true);
    }
    bool ShowsAdvert() const { return normal->ActiveSelf() && !noInternet->ActiveSelf(); }
    bool ShowsNoInternet() const { return !normal->ActiveSelf() && noInternet->ActiveSelf(); }

    engine::GameObject* normal = nullptr;
    engine::GameObject* noInternet = nullptr;
    OfflineOnlineButtonClicked* button = nullptr;
};

}

// Offline no advert ever loads: the no-internet look stays. Online the advert look comes once one is ready.
TEST(OfflineOnlineButton, FollowsTheAdvertsReadiness)
{
    for (const bool offline : {true, false}) {
        testing_support::TestEngine test;
        test.engine.Statics<engine::Environment>().Offline = offline;
        AdvertButton ad(test);
        test.Frames(1);
        EXPECT_TRUE(ad.ShowsNoInternet());
        test.Seconds(engine::LocalSdk::Current()->Settings.AdvertLoadSeconds + 0.5);
        EXPECT_EQ(ad.ShowsAdvert(), !offline);
        EXPECT_EQ(ad.ShowsNoInternet(), offline);
    }
}

// A hidden button ignores changes and shows the current state when it shows again; after
// FullUnset neither look ever comes back.
TEST(OfflineOnlineButton, HiddenButtonsCatchUpAndAFullUnsetLasts)
{
    testing_support::TestEngine test;
    AdvertButton ad(test);
    AdvertButton unset(test);
    test.Frames(1);
    unset.button->FullUnset();
    ad.button->Object().SetActive(false);
    test.Seconds(engine::LocalSdk::Current()->Settings.AdvertLoadSeconds + 0.5);
    EXPECT_TRUE(ad.noInternet->ActiveSelf());
    ad.button->Object().SetActive(true);
    EXPECT_TRUE(ad.ShowsAdvert());
    EXPECT_FALSE(unset.normal->ActiveSelf());
    EXPECT_FALSE(unset.noInternet->ActiveSelf());
}

// The test trigger shows one "Test" interstitial ten seconds of game time after it starts.
TEST(AdsController, ShowsTheTestInterstitialAfterTenSeconds)
{
    testing_support::TestEngine test;
    test.engine.CreateObject("Ads").AddComponent<game::AdsController>();
    const engine::LocalSdk& sdk = *engine::LocalSdk::Current();
    test.Seconds(9.9);
    EXPECT_FALSE(sdk.Overlay().Showing);
    test.Seconds(0.2);
    EXPECT_TRUE(sdk.Overlay().Showing);
    EXPECT_EQ(sdk.Overlay().Placement, "Test");
    EXPECT_EQ(sdk.Overlay().AdKind, engine::AdvertOverlay::Kind::Interstitial);
}

namespace {

// One advert button of a shipped screen: the placement it must ask for, and how a player reaches it.
struct RewardedPlacement {
    const char* Placement;
    const char* Screen;
    const char* Button;
    // Brings the button on screen (a tab, a finale's offer).
    std::function<void(testing_support::ShopScene&, engine::GameObject&)> Reach;
    // The watch is reported once the reward is granted; a revive needs a dead player, which this scene has not.
    bool WatchLogged = true;
    // The finale display lives under the playing screen's canvas: alone it has no layout to tap, so its button is pressed.
    bool Pressed = false;
    // For a reward given once: the advert's result delivered a second time, late, after the reward.
    std::function<void(engine::GameObject&)> LateResult;
    // The advert's own card when it is not the whole button (an epic item's card is its skin's).
    const char* Card = nullptr;
};

void NoReach(testing_support::ShopScene&, engine::GameObject&) {}

std::function<void(testing_support::ShopScene&, engine::GameObject&)> ShowChild(const char* path)
{
    return [path](auto&, engine::GameObject& root) { root.GetTransform().Find(path)->Owner().SetActive(true); };
}

template <class Button>
std::function<void(engine::GameObject&)> LateWatch()
{
    return [](engine::GameObject& root) { root.GetComponentInChildren<Button>(true)->OnRewardedAdsResult(true); };
}

const RewardedPlacement kRewardedPlacements[] = {
    {"WinMultiplier", "ui/WinScreen", "Buttons/Rewarded", NoReach, true, false, LateWatch<game::WinMultipler>()},
    {"Revive", "ui/LoseScreen", "Offer/Revive", NoReach, false},
    {"UnlockSkinCommon", "ui/ShopScreen", "Footer/CommonButtons/Advert", [](auto& scene, auto&) { scene.test.Frames(3); }},
    {"UnlockSkinRare", "ui/ShopScreen", "Footer/RareButtons/Advert",
     [](auto& scene, auto& root) {
         root.template GetComponent<game::ShopController>()->ClickedPage(1);
         scene.test.Frames(3);
     }},
    {"UnlockSkinEpic1000", "ui/ShopScreen", "Panel/Scroll/Content/Epic/Grid/Item0",
     [](auto& scene, auto& root) {
         scene.Tap(root, "Tabs/Epic");
         scene.test.Seconds(1.5);
     },
     true, false, nullptr, "Panel/Scroll/Content/Epic/Grid/Item0/AddsBuy"},
    {"InMidPowerUp", "ui/InMidPowerUpPopUp", "Take", NoReach},
    {"MoreDartsFinish", "ui/FinaleHud", "MoreDarts", ShowChild("MoreDarts"), true, true, LateWatch<game::MoreBallonsUI>()},
    {"PowerUp", "ui/PowerUpRoulette", "Buttons", NoReach, true, false, LateWatch<game::PowerUpUIBase>()},
    {"StartRVPWIcon", "ui/StartScreen", "PowerUpIcon", ShowChild("PowerUpIcon"), true, false, LateWatch<game::StartPWIconClicker>()},
};

class RewardedPlacements : public ::testing::TestWithParam<RewardedPlacement> {};

// The look switch of the button: the one whose no-internet look is part of it.
OfflineOnlineButtonClicked* LooksOf(engine::GameObject& root, const RewardedPlacement& row)
{
    const engine::Transform* button = root.GetTransform().Find(row.Button);
    for (OfflineOnlineButtonClicked* looks : root.GetComponentsInChildren<OfflineOnlineButtonClicked>(true))
        for (const engine::Transform* at = looks->NoInternetAds ? &looks->NoInternetAds->GetTransform() : nullptr; at; at = at->Parent())
            if (at == button)
                return looks;
    return nullptr;
}

void PressAdvertButton(testing_support::ShopScene& scene, engine::GameObject& root, const RewardedPlacement& row)
{
    if (!row.Pressed) {
        scene.Tap(root, row.Button);
        return;
    }
    root.GetTransform().Find(row.Button)->Owner().GetComponent<engine::Button>()->Press();
    scene.test.Frames(2);
}

}

// Every rewarded button: without an advert it wears the no-internet look, asks for none and logs
// adReady 0; with one it wears the advert look, shows the button's own placement, logs adReady 1, and
// a watch to the end is logged; closed early, nothing is. A reward given once is not given again by a
// late second result.
TEST_P(RewardedPlacements, AskTheirOwnPlacementOnlyWhenAnAdvertIsReady)
{
    const RewardedPlacement& row = GetParam();
    testing_support::TempFolder data;
    testing_support::ShopScene scene(data);
    scene.Earned(20, 2);
    engine::GameObject& root = scene.Screen(row.Screen);
    row.Reach(scene, root);
    const engine::LocalSdk& sdk = *engine::LocalSdk::Current();
    ASSERT_FALSE(sdk.IsRewardedReady());
    OfflineOnlineButtonClicked* looks = LooksOf(root, row);
    ASSERT_NE(looks, nullptr) << "the button has no no-internet look";
    EXPECT_TRUE(looks->NoInternetAds->ActiveSelf() && !looks->NormalAds->ActiveSelf());
    PressAdvertButton(scene, root, row);
    EXPECT_FALSE(sdk.Overlay().Showing);
    ASSERT_EQ(scene.Events("rvClicked").size(), 1u);
    EXPECT_EQ(scene.Events("rvClicked")[0]["params"]["location"], row.Placement);
    EXPECT_EQ(scene.Events("rvClicked")[0]["params"]["adReady"], 0);

    for (const bool watched : {false, true}) {
        scene.WaitForAdverts();
        EXPECT_TRUE(looks->NormalAds->ActiveSelf() && !looks->NoInternetAds->ActiveSelf());
        PressAdvertButton(scene, root, row);
        ASSERT_TRUE(sdk.Overlay().Showing) << (watched ? "second" : "first") << " advert";
        EXPECT_EQ(sdk.Overlay().Placement, row.Placement);
        EXPECT_EQ(sdk.Overlay().AdKind, engine::AdvertOverlay::Kind::Rewarded);
        EXPECT_EQ(scene.Events("rvClicked").back()["params"]["adReady"], 1);
        scene.FinishAdvert(watched);
    }
    EXPECT_EQ(scene.Events("rvClicked").size(), 3u);
    // A button names the same mission whether or not an advert was ready.
    EXPECT_EQ(scene.Events("rvClicked").front()["params"]["lastMissionID"], scene.Events("rvClicked").back()["params"]["lastMissionID"]);
    const std::vector<nlohmann::json> watches = scene.Events("rvWatched");
    ASSERT_EQ(watches.size(), row.WatchLogged ? 1u : 0u);
    if (row.WatchLogged)
        EXPECT_EQ(watches[0]["params"]["location"], row.Placement);
    if (!row.LateResult)
        return;
    row.LateResult(root);
    scene.test.Frames(2);
    EXPECT_EQ(scene.Events("rvWatched").size(), 1u) << "a late result paid again";
}

namespace {

bool IsGrey(const engine::Color& colour)
{
    return std::max({colour.r, colour.g, colour.b}) - std::min({colour.r, colour.g, colour.b}) < 0.12f;
}

bool Covers(const engine::Rect& over, const engine::Rect& under)
{
    return over.Min.x <= under.Min.x + 0.5f && over.Min.y <= under.Min.y + 0.5f && over.Max.x >= under.Max.x - 0.5f &&
           over.Max.y >= under.Max.y - 0.5f;
}

}

// Without an advert every advert button looks alike: whatever its look says reads "NO VIDEO YET", and
// nothing of its card between that look and the button shows the advert's colour, unless an opaque
// grey panel nearer the look covers it (a picture of what it offers may stay).
TEST_P(RewardedPlacements, WithoutAnAdvertLookGreyAndSayNoVideoYet)
{
    const RewardedPlacement& row = GetParam();
    testing_support::TempFolder data;
    testing_support::ShopScene scene(data);
    scene.Earned(20, 2);
    engine::GameObject& root = scene.Screen(row.Screen);
    row.Reach(scene, root);
    ASSERT_FALSE(engine::LocalSdk::Current()->IsRewardedReady());
    OfflineOnlineButtonClicked* looks = LooksOf(root, row);
    ASSERT_NE(looks, nullptr);
    engine::GameObject& look = *looks->NoInternetAds;
    ASSERT_TRUE(look.ActiveInHierarchy());
    for (const engine::Text* text : look.GetComponentsInChildren<engine::Text>())
        EXPECT_EQ(text->Value, "NO VIDEO YET");
    const engine::Transform* card = root.GetTransform().Find(row.Card ? row.Card : row.Button);
    ASSERT_NE(card, nullptr);
    std::optional<engine::Rect> grey;
    for (const engine::Transform* at = &look.GetTransform(); at; at = at == card ? nullptr : at->Parent()) {
        const engine::Image* image = at->Owner().GetComponent<engine::Image>();
        // Pictures keep their own colours; the cards are plain or rounded panels.
        if (!image || !(image->Sprite.empty() || image->Sprite == "Rounded") || image->Color.a < 0.05f)
            continue;
        const engine::Rect rect = at->Owner().GetComponent<engine::RectTransform>()->ScreenRect();
        if (IsGrey(image->Color)) {
            if (image->Color.a > 0.99f && !grey)
                grey = rect;
            continue;
        }
        EXPECT_TRUE(grey && Covers(*grey, rect)) << at->Owner().Name() << " shows its colour";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RewardedPlacements, ::testing::ValuesIn(kRewardedPlacements),
                         [](const ::testing::TestParamInfo<RewardedPlacement>& info) { return std::string(info.param.Placement); });

// Every interstitial: its own placement while one is ready, and the caller's continue exactly once
// (at once when none is ready, when the advert closes otherwise).
namespace {

struct InterstitialPlacement {
    const char* Placement;
    const char* Screen;
    const char* Button;
};

const InterstitialPlacement kInterstitialPlacements[] = {
    {"FinishWin", "ui/WinScreen", "Leaderboard/Continue"},
    {"FinishLose", "ui/LoseScreen", "Offer/NoThanks"},
};

// The button shows at the end of its screen's sequence: show it and whatever holds it now.
engine::GameObject& ShowButton(testing_support::ShopScene& scene, const InterstitialPlacement& row)
{
    engine::GameObject& root = scene.Screen(row.Screen);
    for (engine::Transform* shown = root.GetTransform().Find(row.Button); shown && shown != &root.GetTransform(); shown = shown->Parent())
        shown->Owner().SetActive(true);
    return root;
}

}

TEST(InterstitialPlacements, ShowTheirOwnPlacementAndContinueOnce)
{
    for (const InterstitialPlacement& row : kInterstitialPlacements) {
        for (const bool ready : {false, true}) {
            SCOPED_TRACE(std::string(row.Placement) + (ready ? " ready" : " not ready"));
            testing_support::TempFolder data;
            testing_support::ShopScene scene(data);
            engine::GameObject& root = ShowButton(scene, row);
            if (ready)
                scene.WaitForAdverts();
            const engine::LocalSdk& sdk = *engine::LocalSdk::Current();
            scene.Tap(root, row.Button);
            EXPECT_EQ(sdk.Overlay().Showing, ready);
            EXPECT_EQ(scene.reloads, ready ? 0 : 1);
            if (!ready)
                continue;
            EXPECT_EQ(sdk.Overlay().Placement, row.Placement);
            EXPECT_EQ(sdk.Overlay().AdKind, engine::AdvertOverlay::Kind::Interstitial);
            scene.FinishAdvert(false);
            scene.test.Frames(2);
            EXPECT_EQ(scene.reloads, 1);
        }
    }
}

// Another load replaces the screen while its interstitial (which outlives scene loads) is up: the
// advert's close must neither load the next scene again nor clear the power-up taken there meanwhile.
TEST(InterstitialPlacements, ACloseAfterTheScreenWasReplacedRestartsNothing)
{
    for (const InterstitialPlacement& row : kInterstitialPlacements) {
        SCOPED_TRACE(row.Placement);
        testing_support::TempFolder data;
        testing_support::ShopScene scene(data);
        engine::GameObject& root = ShowButton(scene, row);
        scene.WaitForAdverts();
        scene.Tap(root, row.Button);
        ASSERT_TRUE(engine::LocalSdk::Current()->Overlay().Showing);
        scene.test.engine.LoadScene(0);
        scene.test.Frames(2);
        ASSERT_EQ(scene.reloads, 1);
        game::GamePrefs::SetPowerUp(1);
        scene.FinishAdvert(false);
        scene.test.Frames(2);
        EXPECT_EQ(scene.reloads, 1);
        EXPECT_EQ(game::GamePrefs::GetCurentPowerUp(), 1);
    }
}

// The finales' end asks for "FinishEndSegment" with the game frozen, and wins once it closes.
TEST(InterstitialPlacements, TheFinalesEndFreezesTheGameBehindItsAdvert)
{
    testing_support::TempFolder data;
    testing_support::ShopScene scene(data);
    scene.WaitForAdverts();
    // Any component stands for the finale: the win is asked of the game flow, absent here.
    engine::GameObject& finale = scene.test.engine.CreateObject("Finale");
    game::FinaleEnd::Finish(finale.AddComponent<game::AdsController>(), true);
    const engine::LocalSdk& sdk = *engine::LocalSdk::Current();
    ASSERT_TRUE(sdk.Overlay().Showing);
    EXPECT_EQ(sdk.Overlay().Placement, "FinishEndSegment");
    EXPECT_EQ(sdk.Overlay().AdKind, engine::AdvertOverlay::Kind::Interstitial);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    scene.FinishAdvert(false);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

#include <gtest/gtest.h>

#include "game/services/AdsController.h"
#include "game/services/OfflineOnlineButtonClicked.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/LocalSdk.h"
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

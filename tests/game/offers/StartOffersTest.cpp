/*
 * Checks the two offers made on the start screen before the first tap: a pop-up for certain levels
 * and an icon that sells a power-up for an advert. StartScene builds the shipped screen and the
 * rig; a test then sets the level, the flags and StartedLevel, and calls CeckToEnable on the
 * pop-up or the icon component, which looks for an entry for the current level. A taken offer puts
 * the record's colour into the shaders. The start hint gives way to an open pop-up and comes back
 * when it closes.
 */
#include <gtest/gtest.h>

#include "game/offers/AucsiliarUICaller.h"
#include "game/offers/InMidGamePowerUpPupUpUI.h"
#include "game/offers/StartPWIconClicker.h"
#include "game/offers/StartPWIconSetterLevel.h"
#include "game/offers/StartPowerUpRV.h"
#include "game/persistence/GamePrefs.h"
#include "game/results/ResultsScene.h"
#include "game/services/ClickInvoke.h"
#include "game/settings/StartUITutorialDisable.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

using game::GamePrefs;
using game::InMidGamePowerUpPupUpUI;
using testing_support::TempFolder;

namespace {

// The main scene's offers beside the player's shooting rig and the shipped start screen, before
// the level's first tap.
struct StartScene : testing_support::ResultsScene {
    explicit StartScene(const TempFolder& data) : ResultsScene(data)
    {
        std::vector<engine::ContentError> errors;
        test.assets->LoadLayers(errors);
        engine::GameObject& offers = test.engine.CreateObject("Offers");
        offers.AddComponent<game::ClickInvoke>();
        game::SyringeSkinSetter& setter = offers.AddComponent<game::SyringeSkinSetter>();
        setter.Skins = test.assets->Data<game::SyringeSkinData>("shooting/SyringeSkins");
        game::AucsiliarUICaller& caller = offers.AddComponent<game::AucsiliarUICaller>();
        caller.InMidGamePowerUp.Key = "ui/InMidPowerUpPopUp";
        caller.FreePopUp.Key = "ui/FreePowerUpPopUp";
        popUps = &offers.AddComponent<game::StartPowerUpRV>();
        icons = &offers.AddComponent<game::StartPWIconSetterLevel>();
        test.assets->Instantiate("shooting/PlayerShooter");
        start = &Screen("ui/StartScreen");
        // The start screen must be built first, since the icon's clicker is taken from it and
        // handed to the setter.
        icons->IconClicker = start->GetTransform().Find("PowerUpIcon")->Owner().GetComponent<game::StartPWIconClicker>();
        rocket = test.assets->Data<game::SyringaSkinData>("shooting/skins/PowerUpRocket");
        dynamite = test.assets->Data<game::SyringaSkinData>("shooting/skins/PowerUpDynamite");
    }

    InMidGamePowerUpPupUpUI* Open() const
    {
        // Closed pop-ups that can still be found are passed over, so null means that none is open.
        for (InMidGamePowerUpPupUpUI* popUp : test.engine.FindComponents<InMidGamePowerUpPupUpUI>())
            if (!popUp->IsClosed())
                return popUp;
        return nullptr;
    }
    bool HintShown() const { return start->GetTransform().Find("Hint")->Owner().ActiveSelf(); }
    engine::GameObject& Icon() const { return start->GetTransform().Find("PowerUpIcon")->Owner(); }
    engine::Color Fill() const { return engine::ShaderGlobals::GetGlobalColor("_ColorMainGl"); }

    game::StartPowerUpRV* popUps = nullptr;
    game::StartPWIconSetterLevel* icons = nullptr;
    engine::GameObject* start = nullptr;
    engine::Ref<game::SyringaSkinData> rocket;
    engine::Ref<game::SyringaSkinData> dynamite;
};

}

TEST(StartOffers, ThePopUpOpensOnItsLevelFreeOrForAReadyAdvertAsTheTestGroupSays)
{
    struct Case {
        int level;
        bool free;
        bool midLevelOffers;
        bool advertReady;
        const char* opens;  // "" for none
    };
    // Level 2 with a free entry opens the free pop-up without an advert; with a paid entry it
    // needs one ready. In the level 3 rows the entry is marked free, yet it opens only with both
    // mid-level offers and a ready advert, and then as the advert pop-up.
    const Case cases[] = {
        {2, true, false, false, "FreePowerUpPopUp"},
        {2, false, false, false, ""},
        {2, false, false, true, "InMidPowerUpPopUp"},
        {3, true, false, true, ""},
        {3, true, true, false, ""},  // a free entry needs an advert where mid-level offers run
        {3, true, true, true, "InMidPowerUpPopUp"},
    };
    for (const Case& c : cases) {
        TempFolder data;
        StartScene scene(data);
        GamePrefs::SetCurrentLevel(c.level);
        GamePrefs::SetCanShowInMidPW(c.midLevelOffers);
        // Both entries get the same free mark and record, so within a case they differ by level
        // alone.
        scene.popUps->StartedLevel = {{2, scene.rocket, c.free}, {3, scene.rocket, c.free}};
        if (c.advertReady)
            scene.WaitForAdverts();
        // The level, flags, entries and advert readiness must be in place by now, because the
        // choice is made in this call.
        InMidGamePowerUpPupUpUI* opened = scene.popUps->CeckToEnable();
        scene.test.Frames(2);
        const std::string label = "level " + std::to_string(c.level) + (c.free ? " free" : " paid");
        ASSERT_EQ(opened != nullptr, *c.opens != '\0') << label;
        // The returned pop-up must be the one open on screen, and a null return must mean that
        // none is.
        EXPECT_EQ(scene.Open(), opened) << label;
        if (opened) {
            EXPECT_EQ(opened->Object().Name(), c.opens) << label;
            EXPECT_FALSE(scene.HintShown()) << label << ": the pop-up covers the start hint";
        } else {
            EXPECT_TRUE(scene.HintShown()) << label << ": nothing opened, the hint stays";
        }
        EXPECT_FALSE(scene.Icon().ActiveSelf()) << "the shipped flags never show the icon";
    }
}

TEST(StartOffers, TheFreePopUpPutsItsPowerUpInTheHandsAndGivesTheHintBack)
{
    TempFolder data;
    StartScene scene(data);
    GamePrefs::SetCurrentLevel(2);
    scene.popUps->StartedLevel = {{2, scene.rocket, true}};
    InMidGamePowerUpPupUpUI* popUp = scene.popUps->CeckToEnable();
    ASSERT_NE(popUp, nullptr);
    scene.test.Frames(2);
    EXPECT_EQ(popUp->img->Sprite, scene.rocket->sprite);
    scene.Tap(popUp->Object(), "Take");
    EXPECT_EQ(scene.Fill(), scene.rocket->EnemyFillColor);
    // Taking the offer closes the pop-up, so the hint is shown again.
    EXPECT_TRUE(scene.HintShown());
}

TEST(StartOffers, TheIconSellsItsPowerUpOnceAndStaysHiddenAfter)
{
    TempFolder data;
    StartScene scene(data);
    GamePrefs::SetUseRVPWIcon(true);
    // The only entry is for level 5, so the check on level 6 must leave the icon hidden even
    // though its flag is on.
    scene.icons->StartedLevel = {{5, scene.dynamite}};
    GamePrefs::SetCurrentLevel(6);
    scene.icons->CeckToEnable();
    engine::GameObject& icon = scene.Icon();
    EXPECT_FALSE(icon.ActiveSelf()) << "no entry for this level";
    GamePrefs::SetCurrentLevel(5);
    scene.icons->CeckToEnable();
    scene.test.Frames(2);
    ASSERT_TRUE(icon.ActiveSelf());
    EXPECT_EQ(scene.Child(icon, "Picture").GetComponent<engine::Image>()->Sprite, scene.dynamite->sprite);
    // The icon has two faces, NoVideo while no advert is loaded and Advert once one is.
    EXPECT_TRUE(scene.Child(icon, "NoVideo").ActiveSelf()) << "no advert loaded yet";
    scene.WaitForAdverts();
    EXPECT_TRUE(scene.Child(icon, "Advert").ActiveSelf());
    scene.Tap(*scene.start, "PowerUpIcon");
    scene.FinishAdvert(true);
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_EQ(scene.Fill(), scene.dynamite->EnemyFillColor);
    // A late second result and a change of advert readiness change nothing.
    auto* clicker = icon.GetComponent<game::StartPWIconClicker>();
    // The power-up is already sold, so a repeated result must not bring the icon back.
    clicker->OnRewardedAdsResult(true);
    // With another advert ready, the Advert face would come on again if the sold icon still
    // followed readiness.
    scene.WaitForAdverts();
    EXPECT_FALSE(icon.ActiveSelf());
    EXPECT_FALSE(scene.Child(icon, "Advert").ActiveSelf());
}

/*
 * Opens the mid-level power-up pop-ups over a running level and checks what each way of closing
 * them leaves behind. PopUpScene builds the caller, the slow-motion setter and the player's rig,
 * and starts the level before a test begins. The caller then opens an advert or a free pop-up,
 * which stops time at scale 0; taking the offer puts the record's colour into the shaders, and
 * closing runs the callback and gives the time scale back. The tests read the outcome from the
 * global colour, the time scale, the close and throw counters and the analytics log.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/flow/SlowMouSetter.h"
#include "game/offers/AucsiliarUICaller.h"
#include "game/offers/InMidGamePowerUpPupUpUI.h"
#include "game/offers/InMidGamePowerUpShower.h"
#include "game/persistence/GamePrefs.h"
#include "game/qa/AutoplayBotPrompts.h"
#include "game/results/ResultsScene.h"
#include "game/services/ClickInvoke.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/ShootLogicSimple.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"

using game::InMidGamePowerUpPupUpUI;
using testing_support::TempFolder;

namespace {

// The main scene's pop-up caller beside the player's shooting rig, in a level being played.
struct PopUpScene : testing_support::ResultsScene {
    explicit PopUpScene(const TempFolder& data) : ResultsScene(data)
    {
        std::vector<engine::ContentError> errors;
        test.assets->LoadLayers(errors);
        engine::Engine& engine = test.engine;
        engine::GameObject& flow = engine.CreateObject("Game");
        manager = &flow.AddComponent<game::GameManager>();
        slow = &flow.AddComponent<game::SlowMouSetter>();
        slow->CanSeet = true;
        flow.AddComponent<game::ClickInvoke>();
        game::SyringeSkinSetter& setter = flow.AddComponent<game::SyringeSkinSetter>();
        setter.Skins = test.assets->Data<game::SyringeSkinData>("shooting/SyringeSkins");
        caller = &flow.AddComponent<game::AucsiliarUICaller>();
        caller->InMidGamePowerUp.Key = "ui/InMidPowerUpPopUp";
        caller->FreePopUp.Key = "ui/FreePowerUpPopUp";
        engine::GameObject* rig = test.assets->Instantiate("shooting/PlayerShooter");
        controller = rig->GetComponentInChildren<game::ShootController>();
        // The lambda holds this, so the scene must stay where it was built while the rig lives.
        controller->WasShoted.AddListener([this] { ++throws; });
        offered = test.assets->Data<game::SyringaSkinData>("shooting/skins/SyringeGold");
        test.Frames(2);
        // Mid-level: the first tap has started the level long ago.
        manager->PlayGame();
        test.Frames(70);
    }

    // An applied record shows up here as its EnemyFillColor, so the tests compare this global with
    // the record or with an earlier reading.
    engine::Color Fill() const { return engine::ShaderGlobals::GetGlobalColor("_ColorMainGl"); }
    bool Open(const InMidGamePowerUpPupUpUI* popUp) const { return popUp && !popUp->IsClosed(); }
    int Logged(const std::string& event, const TempFolder& data) const
    {
        // The log is read from the start on each call. A line counts when it holds the quoted
        // event name and InMidPowerUp; the quotes keep a longer event name from matching, and the
        // second text leaves out events of other offers.
        std::ifstream file(data.Path() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(file, line);)
            count += line.find("\"" + event + "\"") != std::string::npos &&
                     line.find("InMidPowerUp") != std::string::npos;
        return count;
    }

    game::GameManager* manager = nullptr;
    game::SlowMouSetter* slow = nullptr;
    game::AucsiliarUICaller* caller = nullptr;
    game::ShootController* controller = nullptr;
    engine::Ref<game::SyringaSkinData> offered;
    int throws = 0;
};

}

TEST(PowerUpPopUp, AWatchedAdvertAppliesTheRecordOnceAndRestoresTheTimeItFound)
{
    TempFolder data;
    PopUpScene scene(data);
    scene.WaitForAdverts();
    int closed = 0;
    InMidGamePowerUpPupUpUI* popUp = scene.caller->ShowInMidGamePowerUp(*scene.offered, [&] { ++closed; });
    ASSERT_NE(popUp, nullptr);
    engine::GameObject& root = popUp->Object();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    scene.test.Frames(3);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    // Pressed again while the advert plays.
    const engine::Ref<InMidGamePowerUpPupUpUI> watched(popUp);
    scene.Tap(root, "Take");
    popUp->OnClickedAds();
    scene.FinishAdvert(true);
    // The reference reads null once the pop-up is destroyed, so the raw popUp pointer must not be
    // used from here on.
    EXPECT_FALSE(watched);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(scene.Fill(), scene.offered->EnemyFillColor);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(scene.Logged("rvWatched", data), 1);
    // The second press found no advert ready (one was showing) and only logged that.
    EXPECT_EQ(scene.Logged("rvClicked", data), 2);
}

TEST(PowerUpPopUp, WithoutAWatchedAdvertItStaysOpenAndFrozenUntilDeclined)
{
    TempFolder data;
    PopUpScene scene(data);
    const engine::Color before = scene.Fill();
    int closed = 0;
    InMidGamePowerUpPupUpUI* popUp = scene.caller->ShowInMidGamePowerUp(*scene.offered, [&] { ++closed; });
    engine::GameObject& root = popUp->Object();
    // No advert loaded yet: the press only logs.
    scene.Tap(root, "Take");
    EXPECT_TRUE(scene.Open(popUp));
    EXPECT_EQ(scene.Logged("rvClicked", data), 1);
    // Adverts load on real time, so one becomes ready while the game stands still.
    scene.WaitForAdverts();
    // Now an advert is ready but ends without a reward, so nothing is granted and the offer stays
    // open.
    scene.Tap(root, "Take");
    scene.FinishAdvert(false);
    EXPECT_TRUE(scene.Open(popUp));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(closed, 0);

    scene.Tap(root, "No");
    EXPECT_EQ(closed, 1);
    // Declining leaves the colour as it was before the pop-up, while time and the callback behave
    // as after a grant.
    EXPECT_EQ(scene.Fill(), before);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(PowerUpPopUp, TheFreePopUpGivesTheTemplatesOwnRecordWhenMadeWithout)
{
    TempFolder data;
    PopUpScene scene(data);
    int closed = 0;
    InMidGamePowerUpPupUpUI* popUp = scene.caller->ShowInMidGamePowerUp();
    ASSERT_NE(popUp, nullptr);
    ASSERT_TRUE(popUp->SkinData);
    // The pop-up was opened without a callback, so SetData attaches one afterwards.
    popUp->SetData([&] { ++closed; });
    const engine::Color own = popUp->SkinData->EnemyFillColor;
    // Two advert results in one frame grant once and close once.
    popUp->OnRewardedAdsResult(true);
    popUp->OnRewardedAdsResult(true);
    EXPECT_EQ(scene.Fill(), own);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // The counter is shared with the first pop-up, so closing the gift takes it from 1 to 2. The
    // gift carries the offered record, whose colour replaces the one granted before.
    InMidGamePowerUpPupUpUI* gift = scene.caller->ShowInMidGamePowerUpFree(*scene.offered, [&] { ++closed; });
    scene.test.Frames(2);
    scene.Tap(gift->Object(), "Take");
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(scene.Fill(), scene.offered->EnemyFillColor);
}

TEST(PowerUpPopUp, SlowMotionFoundUnderTheFreezeComesBackAndStillEndsByItself)
{
    TempFolder data;
    PopUpScene scene(data);
    // Slow motion is running at 0.2 when the first pop-up freezes time, and the second opens on
    // top of that freeze. Closing the first must leave the scale at 0 because the second is still
    // open; closing the second gives back the 0.2 that was found, not 1.
    scene.slow->SetSlowMou();
    InMidGamePowerUpPupUpUI* first = scene.caller->ShowInMidGamePowerUp();
    InMidGamePowerUpPupUpUI* second = scene.caller->ShowInMidGamePowerUpFree(*scene.offered, {});
    // Longer than slow motion may last: its own ending must not unfreeze the game.
    scene.test.Seconds(3.0);
    first->OnClickedNo();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    second->OnClickedNo();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
    // Once unfrozen, slow motion still has to run out by itself; the extra 0.2 seconds carry the
    // test past its limit.
    scene.test.Seconds(scene.slow->MaxSlowRealSeconds + 0.2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(PowerUpPopUp, NoTapReachesTheGameWhileOpenNorThePressThatClosedIt)
{
    TempFolder data;
    PopUpScene scene(data);
    InMidGamePowerUpPupUpUI* popUp = scene.caller->ShowInMidGamePowerUpFree(*scene.offered, {});
    engine::Input& input = scene.test.engine.GetInput();
    scene.test.Frames(2);
    // A tap on the dimmed game behind the pop-up.
    input.PressFinger(0, {270.0f, 900.0f});
    scene.test.Frames(3);
    input.ReleaseFinger(0);
    scene.test.Frames(3);
    // Closed by code while a finger is down (as an advert closed by a tap would).
    input.PressFinger(0, {270.0f, 900.0f});
    scene.test.Frames(1);
    popUp->OnClickedNo();
    // The finger is still down from before the close; held for 30 frames, it would throw if the
    // press reached the game.
    scene.test.Frames(30);
    EXPECT_EQ(scene.throws, 0);
    input.ReleaseFinger(0);
    scene.test.Frames(3);
    EXPECT_EQ(scene.caller->GetEngine().Find("FreePowerUpPopUp"), nullptr);
    // A fresh press after the release does throw, which shows that the zero above came from the
    // blocking and not from a rig that cannot shoot.
    input.PressFinger(0, {270.0f, 900.0f});
    scene.test.Frames(30);
    input.ReleaseFinger(0);
    scene.test.Frames(2);
    EXPECT_EQ(scene.throws, 1);
}

TEST(PowerUpPopUp, TheLevelsTriggerOpensOnlyWhereTheTestGroupAllowsAndAnAdvertIsReady)
{
    TempFolder data;
    PopUpScene scene(data);
    engine::GameObject& trigger = scene.test.engine.CreateObject("Trigger");
    game::InMidGamePowerUpShower& shower = trigger.AddComponent<game::InMidGamePowerUpShower>();
    shower.data = scene.offered;
    scene.WaitForAdverts();
    // The advert is ready but the test group's flag still has its default, false, so nothing opens
    // and time runs on.
    shower.Show();
    EXPECT_EQ(scene.test.engine.Find("InMidPowerUpPopUp"), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    game::GamePrefs::SetCanShowInMidPW(true);
    shower.Show();
    engine::GameObject* shown = scene.test.engine.Find("InMidPowerUpPopUp");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<InMidGamePowerUpPupUpUI>()->SkinData.Get(), scene.offered.Get());
    // The bot meets it as a prompt and takes it, an advert being ready.
    ASSERT_EQ(game::AutoplayBotPrompts::Showing(scene.test.engine), shown);
    EXPECT_EQ(game::AutoplayBotPrompts::Answer(*shown), shown->GetTransform().Find("Take"));
    shown->GetComponent<InMidGamePowerUpPupUpUI>()->OnClickedNo();
    // A closed pop-up must not be met as a prompt again.
    EXPECT_EQ(game::AutoplayBotPrompts::Showing(scene.test.engine), nullptr);
}

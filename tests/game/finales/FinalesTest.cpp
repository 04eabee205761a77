/*
 * Plays the two level endings, the balloon field and the helicopter attack, along with the
 * display, the extra-darts offer and the fill target that go with them. A shared scene sets up the
 * game manager, money, shooting controller and player, and builds balloons and objectives on
 * request. Tests drive play by raising the throw event, damaging targets or calling the arrival
 * method themselves, then check the darts left, the coins, the finish count and the win. Finishing
 * and winning are separate moments: the finish event comes first and the win follows after
 * DelayToWin, so the tests step time between them. Dart budgets are taken on arrival, so
 * IsOnThisArena has to come before any throw is counted.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/finales/BallonBase.h"
#include "game/finales/BalonMultipler.h"
#include "game/finales/BalonObjective.h"
#include "game/finales/BalonTnt.h"
#include "game/finales/EnemyCoin.h"
#include "game/finales/FinishDamagiable.h"
#include "game/finales/FinishHelicopterObjective.h"
#include "game/finales/MainUISetter.h"
#include "game/finales/MoreBallonsUI.h"
#include "game/finales/UITopTimer.h"
#include "game/flow/GameManager.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/flow/Player.h"
#include "game/hud/HeadshootAnimationUI.h"
#include "game/hud/HeadshootCounter.h"
#include "game/shooting/Bulet.h"
#include "game/shooting/ShootController.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

using namespace game;

namespace {

// A level being played, with the shooting controller's throw notice and the game flow.
struct FinaleScene : testing_support::TestEngine {
    FinaleScene() : TestEngine(POPSHOT_CONTENT_DIR)
    {
        std::vector<engine::ContentError> errors;
        assets->LoadLayers(errors);
        engine::GameObject& flow = engine.CreateObject("Game");
        manager = &flow.AddComponent<GameManager>();
        flow.AddComponent<InGameMoneyHelper>();
        controller = &flow.AddComponent<ShootController>();
        player = &engine.CreateObject("Player").AddComponent<Player>();
        // Lets the new components start before the level is marked as being played.
        Frames(2);
        manager->IsPlaying = true;
        // Both counters are reached through static calls, not through this scene's objects, so
        // they are zeroed here to keep one scene's coins and headshots out of the next.
        InGameMoneyHelper::CurentEarnedMoney() = 0;
        HeadshootCounter::CurentHeadshoot() = 0;
    }

    // Makes a balloon of the given kind with a collider half a metre in radius. The engine owns
    // the object; the returned reference holds as long as the balloon has not been destroyed.
    template <class T>
    T& Balloon(const std::string& name, const glm::vec3& at, int coins)
    {
        engine::GameObject& object = engine.CreateObject(name);
        object.SetLayer(engine::Physics::NameToLayer("NoCollision"));
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::SphereCollider>().Radius = 0.5f;
        T& balloon = object.AddComponent<T>();
        balloon.BaseCoins = coins;
        return balloon;
    }

    // Builds an objective over the given balloons; the list may be empty when just the dart budget
    // matters. Every finish it raises is counted in `finishes`, so a test can tell one finish from
    // several.
    BalonObjective& Objective(std::vector<BallonBase*> balloons, int minDarts, int maxDarts)
    {
        BalonObjective& objective = engine.CreateObject("Balloons").AddComponent<BalonObjective>();
        objective.MinSirings = minDarts;
        objective.MaxSirings = maxDarts;
        objective.EnableInterstitial = false;
        // Tests that expect the win wait 0.6 s, just past this delay.
        objective.DelayToWin = 0.5f;
        for (BallonBase* balloon : balloons)
            objective.OllBalons.push_back(balloon);
        objective.FinishSyrings.AddListener([this] { ++finishes; });
        return objective;
    }

    // One balloon, a budget of `darts` and the more-darts offer bound to the finale.
    BalonObjective& OfferedFinale(int darts)
    {
        BallonBase& balloon = Balloon<BallonBase>("B", {0, 2, 8}, 5);
        // The same floor and ceiling pin the budget to `darts` whatever the headshot count.
        BalonObjective& objective = Objective({&balloon}, darts, darts);
        offer = &engine.CreateObject("More").AddComponent<MoreBallonsUI>();
        offer->Objective = &objective;
        return objective;
    }

    // Plain pointers to components owned by the engine. `offer` stays null until OfferedFinale is
    // called.
    GameManager* manager = nullptr;
    ShootController* controller = nullptr;
    Player* player = nullptr;
    MoreBallonsUI* offer = nullptr;
    // Counts finish events, not wins; a finish that is called off and later repeated counts twice.
    int finishes = 0;
};

}

TEST(BalloonFinale, TheDartBudgetIsTheHeadshotsBetweenFloorAndCeilingTheFloorWinning)
{
    struct Case {
        int headshots, min, max, darts;
    };
    // Below the floor the budget is the floor, even when the ceiling is lower: 0 headshots with 6
    // and 4 gives 6. Otherwise the ceiling caps it: 7 with 3 and 5 gives 5, and 9 with 6 and 4
    // gives 4. An ordinary clamp, which needs the floor not to exceed the ceiling, would not
    // define those crossed cases.
    for (const Case& c : {Case{7, 3, 5, 5}, Case{0, 3, 5, 3}, Case{4, 3, 5, 4}, Case{0, 6, 4, 6}, Case{9, 6, 4, 4}}) {
        FinaleScene scene;
        BalonObjective& objective = scene.Objective({}, c.min, c.max);
        HeadshootCounter::CurentHeadshoot() = c.headshots;
        objective.IsOnThisArena();
        EXPECT_EQ(objective.CurentSirings, c.darts) << c.headshots << " " << c.min << " " << c.max;
    }
}

TEST(BalloonFinale, SpendingTheDartsEndsItOnceHoweverManyWaysReachTheEnd)
{
    FinaleScene scene;
    BallonBase& kept = scene.Balloon<BallonBase>("Kept", {0, 2, 8}, 5);
    BallonBase& other = scene.Balloon<BallonBase>("Other", {3, 2, 8}, 5);
    BalonObjective& objective = scene.Objective({&kept, &other}, 2, 2);
    scene.Frames(1);
    objective.IsOnThisArena();
    objective.IsOnThisArena();  // a revive arrives again
    // Raising the controller's event stands for one throw; no dart is launched, so no balloon can
    // be hit by accident.
    scene.controller->WasShoted.Invoke();
    EXPECT_EQ(objective.CurentSirings, 1);
    scene.controller->WasShoted.Invoke();
    // Throws after the last dart and the last balloons popping reach the end again.
    scene.controller->WasShoted.Invoke();
    // Zero damage is enough to pop a balloon; the amount does not matter here.
    other.DamageSimple(0.0f);
    kept.DamageSimple(0.0f);
    EXPECT_EQ(scene.finishes, 1);
    // The finish has been raised but the win is still waiting out its delay.
    EXPECT_FALSE(scene.manager->WasSeted());
    scene.Seconds(0.6);
    EXPECT_TRUE(scene.manager->HasWon());
    // Both balloons pay their 5 coins although they popped after the finish.
    EXPECT_EQ(InGameMoneyHelper::CurentEarnedMoney(), 10);
}

TEST(BalloonFinale, TheLastBalloonEndsItWithDartsLeftAndADynamiteChainPaysOnlyItsPlainBalloons)
{
    FinaleScene scene;
    // Dynamite at 0 reaches dynamite at 2, which reaches the plain balloon at 4; the one at 9 is far.
    BalonTnt& first = scene.Balloon<BalonTnt>("Tnt1", {0, 2, 8}, 0);
    BalonTnt& second = scene.Balloon<BalonTnt>("Tnt2", {2, 2, 8}, 0);
    BalonMultipler& caught = scene.Balloon<BalonMultipler>("Caught", {4, 2, 8}, 10);
    caught.Multipler = 3;
    BallonBase& far = scene.Balloon<BallonBase>("Far", {9, 2, 8}, 5);
    // With a radius of 2.5 each step of 2 m is in reach, but the plain balloon is 4 m from the
    // first dynamite and can be caught only through the second. The far one is 5 m beyond the
    // caught one and stays out.
    for (BalonTnt* tnt : {&first, &second})
        tnt->Radius = 2.5f;
    BalonObjective& objective = scene.Objective({&first, &second, &caught, &far}, 6, 6);
    int pops = 0;
    for (BallonBase* balloon : std::vector<BallonBase*>{&first, &second, &caught, &far})
        balloon->Killed.AddListener([&] { ++pops; });
    // Frames are run so that the balloons and their colliders are in place before the explosion
    // looks for neighbours.
    scene.Frames(2);
    engine::WorldText& label = caught.Object().AddComponent<engine::WorldText>();
    caught.text = &label;
    caught.Set();
    // The label shows the multiplied reward, 10 * 3 = 30, which is also what the pop pays below.
    EXPECT_EQ(label.Text, "+30");
    objective.IsOnThisArena();

    first.DamageSimple(0.0f);
    // The whole chain runs inside the one damage call: two dynamites and the caught balloon, with
    // no frame in between.
    EXPECT_EQ(pops, 3);
    EXPECT_FALSE(second.IsAlive);
    EXPECT_FALSE(caught.IsAlive);
    EXPECT_TRUE(far.IsAlive);
    EXPECT_EQ(InGameMoneyHelper::CurentEarnedMoney(), 30);
    EXPECT_EQ(scene.finishes, 0);
    scene.Frames(2);
    far.DamageSimple(1.0f);
    EXPECT_EQ(scene.finishes, 1);
    // Finishing by the last balloon clears the budget, though none of the six darts was thrown.
    EXPECT_EQ(objective.CurentSirings, 0);
    EXPECT_EQ(InGameMoneyHelper::CurentEarnedMoney(), 35);
}

// Far taps reach the field from the ride: popped to the last before the player gets there, the
// finale ends on arrival rather than waiting for a pop that cannot come.
TEST(BalloonFinale, AFieldPoppedBeforeTheArrivalEndsTheFinaleOnArrivalOnce)
{
    FinaleScene scene;
    BallonBase& first = scene.Balloon<BallonBase>("First", {0, 2, 8}, 5);
    BallonBase& second = scene.Balloon<BallonBase>("Second", {3, 2, 8}, 5);
    BalonObjective& objective = scene.Objective({&first, &second}, 3, 3);
    scene.Frames(1);
    // Both balloons are popped before the arrival call. The objective must then notice on arrival
    // that none is left, since no further pop will come to tell it.
    first.DamageSimple(1.0f);
    second.DamageSimple(1.0f);
    EXPECT_EQ(scene.finishes, 0) << "nothing ends before the player arrives";

    objective.IsOnThisArena();
    objective.IsOnThisArena();  // a revive arrives again
    EXPECT_EQ(scene.finishes, 1);
    // The arrival does not leave a budget of three behind: the finish sets it to zero.
    EXPECT_EQ(objective.CurentSirings, 0);
    scene.Seconds(0.6);
    EXPECT_TRUE(scene.manager->HasWon());
    EXPECT_EQ(InGameMoneyHelper::CurentEarnedMoney(), 10) << "the balloons paid as they popped";
}

TEST(BalloonFinale, AWatchedMoreDartsAdvertAddsFiveDartsOnceAndHidesTheOffer)
{
    FinaleScene scene;
    BalonObjective& objective = scene.OfferedFinale(3);
    MoreBallonsUI& offer = *scene.offer;
    objective.IsOnThisArena();
    // A failed advert must not use up the offer, because the successful one right after it still
    // has to pay.
    offer.OnRewardedAdsResult(false);
    EXPECT_EQ(objective.CurentSirings, 3);
    EXPECT_TRUE(offer.Object().ActiveSelf());
    offer.OnRewardedAdsResult(true);
    // The repeated result must be ignored: 3 + 5 = 8 darts, not 13. No icons are attached here, so
    // the darts are added within the call.
    offer.OnRewardedAdsResult(true);
    EXPECT_EQ(objective.CurentSirings, 8);
    EXPECT_FALSE(offer.Object().ActiveSelf());
}

namespace {

// The finale's icons flying to the dart counter, as the finale display carries them.
HeadshootAnimationUI& AddDartIcons(FinaleScene& scene, MoreBallonsUI& offer)
{
    HeadshootAnimationUI& icons = scene.engine.CreateObject("Icons").AddComponent<HeadshootAnimationUI>();
    icons.RefObject.Key = "hud/HeadshotIcon";
    // With icons attached the offer hands out its darts as they land rather than at once.
    offer.Animation = &icons;
    return icons;
}

}

// Each icon landing brings one dart; five in all for one watched advert, however the flight ends.
TEST(BalloonFinale, TheMoreDartsIconsBringTheDartsOneByOneAndACutShortFlightStillBringsFive)
{
    struct Case {
        const char* cut;
        // Cuts the flight short; false when the offer went with it.
        std::function<bool(FinaleScene&, MoreBallonsUI&)> cutShort;
    };
    const std::vector<Case> cases = {
        {"not cut", [](FinaleScene&, MoreBallonsUI&) { return true; }},
        {"the finish begun", [](FinaleScene&, MoreBallonsUI&) {
             // Settling pays out the darts whose icons are still in flight. It goes through the
             // static instance, which is the display created in the loop below.
             MainUISetter::Instance()->SettleMoreDarts();
             return true;
         }},
        {"the offer removed with its screen", [](FinaleScene& scene, MoreBallonsUI& offer) {
             scene.engine.Destroy(offer.Object());
             // Tells the caller that its reference to the offer must not be used again.
             return false;
         }},
    };
    for (const Case& c : cases) {
        FinaleScene scene;
        BalonObjective& objective = scene.OfferedFinale(3);
        // The display is created and given the offer before the first frame, so the case that
        // settles through it has something to settle.
        MainUISetter& display = scene.engine.CreateObject("Display").AddComponent<MainUISetter>();
        display.MoreDartsUI = scene.offer;
        MoreBallonsUI& offer = *scene.offer;
        AddDartIcons(scene, offer);
        scene.Frames(1);
        objective.IsOnThisArena();

        offer.OnRewardedAdsResult(true);
        EXPECT_EQ(objective.CurentSirings, 3) << c.cut << ": the darts come with their icons";
        EXPECT_FALSE(offer.Object().ActiveSelf()) << c.cut;
        // Chosen to fall in the middle of the flight: some icons have landed and others have not,
        // so the cut really interrupts something.
        scene.Seconds(0.25);
        const int early = objective.CurentSirings;
        EXPECT_GT(early, 3) << c.cut << ": the first icon has landed";
        EXPECT_LT(early, 8) << c.cut << ": not all at once";
        const bool offerKept = c.cutShort(scene, offer);
        // Long enough for an uncut flight to finish as well, so all the cases can be held to the
        // same total of 3 + 5 = 8.
        scene.Seconds(3.0);
        EXPECT_EQ(objective.CurentSirings, 8) << c.cut;
        // The offer has been destroyed in this case, so the reference must not be touched below.
        if (!offerKept)
            continue;
        offer.OnRewardedAdsResult(true);
        scene.Seconds(1.0);
        EXPECT_EQ(objective.CurentSirings, 8) << c.cut << ": one advert pays once";
    }
}

// An advert closed before its end pays nothing and the offer stays for another try.
TEST(BalloonFinale, AnAdvertClosedEarlyBringsNoDartsAndTheOfferStays)
{
    FinaleScene scene;
    BalonObjective& objective = scene.OfferedFinale(3);
    MoreBallonsUI& offer = *scene.offer;
    AddDartIcons(scene, offer);
    scene.Frames(1);
    objective.IsOnThisArena();
    offer.OnRewardedAdsResult(false);
    // Waits well beyond the icons' flight, so darts arriving late would be caught too.
    scene.Seconds(2.0);
    EXPECT_EQ(objective.CurentSirings, 3);
    EXPECT_TRUE(offer.Object().ActiveSelf());
    EXPECT_FALSE(offer.WasRewarded());
}

// Darts bought while the finish waits out its delay are thrown before the level ends; once the win
// has come, a late reward changes nothing. Either way the level is won once.
TEST(BalloonFinale, DartsBoughtWhileTheFinishWaitsKeepPlayGoingAndTheFinishComesOnceLater)
{
    FinaleScene scene;
    // A budget of one dart lets a single throw begin the finish.
    BalonObjective& objective = scene.OfferedFinale(1);
    MoreBallonsUI& offer = *scene.offer;
    scene.Frames(1);
    objective.IsOnThisArena();
    scene.controller->WasShoted.Invoke();
    ASSERT_TRUE(objective.IsFinishing());
    offer.OnRewardedAdsResult(true);
    // The throw left zero darts, so the purchase gives exactly five and calls the pending finish
    // off.
    EXPECT_EQ(objective.CurentSirings, 5);
    EXPECT_FALSE(objective.IsFinishing());
    // Twice the delay to win: had the earlier finish still been pending, the level would be won by
    // now.
    scene.Seconds(1.0);
    EXPECT_FALSE(scene.manager->WasSeted()) << "the finish waits for the bought darts";
    for (int dart = 0; dart < 5; ++dart)
        scene.controller->WasShoted.Invoke();
    // The event was raised once when the first dart ran out and once more after the five bought
    // ones, yet the level is won a single time.
    EXPECT_EQ(scene.finishes, 2);
    scene.Seconds(0.6);
    EXPECT_TRUE(scene.manager->HasWon());
    offer.OnRewardedAdsResult(true);
    EXPECT_EQ(objective.CurentSirings, 0) << "one advert pays once";

    // A second scene for the opposite order, with the reward arriving after the win. Its
    // constructor resets the shared counters.
    FinaleScene late;
    BalonObjective& finished = late.OfferedFinale(1);
    late.Frames(1);
    finished.IsOnThisArena();
    late.controller->WasShoted.Invoke();
    late.Seconds(0.6);
    ASSERT_TRUE(late.manager->HasWon());
    late.offer->OnRewardedAdsResult(true);
    // The late reward must not reopen the finale, and the wait below confirms that no second
    // finish follows.
    EXPECT_TRUE(finished.IsFinishing());
    late.Seconds(1.0);
    EXPECT_EQ(late.finishes, 1);
}

// The finale display's own looks: the counters pop in on arrival and the countdown shrinks away at
// take-off; the headshot counter gives way to its timer variant when play begins.
TEST(FinaleDisplay, SwapsInOnArrivalAndTheTimerGoesAtTakeOff)
{
    FinaleScene scene;
    engine::GameObject* hud = scene.assets->Instantiate("ui/FinaleHud");
    ASSERT_NE(hud, nullptr);
    // The display comes from the instantiated screen and is looked up through its static instance,
    // so the screen has to be created first.
    MainUISetter* display = MainUISetter::Instance();
    ASSERT_NE(display, nullptr);
    engine::Animator* looks = display->Anim.Get();
    ASSERT_NE(looks, nullptr);
    EXPECT_FALSE(looks->Enabled()) << "the level display until a finale";
    FinishHelicopterObjective& finale = scene.engine.CreateObject("Heli").AddComponent<FinishHelicopterObjective>();
    scene.Frames(1);
    // The display changes in two steps: this one brings up the headshot counter's timer variant,
    // and the arrival call after it turns the animator on and plays the swap.
    display->EnableHelicopterUI();
    EXPECT_TRUE(display->TimerHeadshoots->ActiveSelf());
    display->SetToFinishHelicopter(finale);
    scene.Frames(2);
    EXPECT_TRUE(looks->Enabled());
    EXPECT_TRUE(looks->IsInState("Swap"));
    EXPECT_TRUE(display->TimerFinish->ActiveSelf());
    // Leaves time for the swap to end, so the scale is read at rest and not halfway through the
    // pop.
    scene.Seconds(1.0);
    EXPECT_NEAR(display->TimerFinish->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    display->DisableHelicopterFinish();
    scene.Seconds(1.0);
    EXPECT_TRUE(looks->IsInState("TimerOff"));
    EXPECT_NEAR(display->TimerFinish->GetTransform().LocalScale().x, 0.0f, 1e-3f);
    EXPECT_FALSE(display->TimerHeadshoots->ActiveSelf());
}

// The shipped runner: it runs when told, cheers when it wins, and its death adds its coins to the
// run without counting as a kill.
TEST(HelicopterFinale, TheShippedRunnerRunsCheersAndPaysCoinsButIsNoKill)
{
    FinaleScene scene;
    engine::GameObject* copy = scene.assets->Instantiate("finales/CoinRunner");
    ASSERT_NE(copy, nullptr);
    // The runner starts 30 m out along z, so a falling z shows that it runs towards the origin.
    copy->GetTransform().SetPosition({0.0f, 0.0f, 30.0f});
    EnemyCoin& runner = *copy->GetComponent<EnemyCoin>();
    engine::Animator& body = *copy->GetComponent<engine::Animator>();
    scene.Frames(2);
    EXPECT_TRUE(body.IsInState("Idle"));
    runner.SetToMove();
    scene.Seconds(0.5);
    EXPECT_TRUE(body.IsInState("Run"));
    EXPECT_LT(copy->GetTransform().Position().z, 30.0f);
    runner.Win();
    scene.Seconds(0.5);
    EXPECT_TRUE(body.IsInState("Win"));
    // The pose is read from the arm's own transform, which shows that the clip moves the shipped
    // model and not merely that the state was entered.
    const engine::Transform* arm = copy->GetTransform().Find("Torso/ArmL");
    ASSERT_NE(arm, nullptr);
    EXPECT_GT(glm::abs(arm->LocalEulerAngles().z), 100.0f) << "arms up";
    // Read just before the damage, so the comparison does not depend on kills counted earlier in
    // other scenes.
    const int kills = InGameMoneyHelper::CurentKilledEnemy();
    runner.Damage(1000.0f);
    // The scene began with no coins, so the total equals this runner's price.
    EXPECT_EQ(InGameMoneyHelper::CurentEarnedMoney(), runner.MoneyPrice);
    EXPECT_EQ(InGameMoneyHelper::CurentKilledEnemy(), kills);
}

TEST(HelicopterFinale, AttackTimeGrowsWithHeadshotsUpToItsCeilingAndTheTimerShowsWholeSecondsLeft)
{
    FinaleScene scene;
    FinishHelicopterObjective& finale = scene.engine.CreateObject("Heli").AddComponent<FinishHelicopterObjective>();
    finale.MinAtackTime = 5.0f;
    finale.TimePerSiryng = 1.0f;
    finale.MaxAtackTime = 20.0f;
    // The time is the minimum plus one second per headshot, up to the maximum: 5 + 0 = 5, 5 + 8 =
    // 13, and 5 + 30 = 35 cut to 20.
    for (const auto& [headshots, seconds] : std::vector<std::pair<int, float>>{{0, 5.0f}, {8, 13.0f}, {30, 20.0f}}) {
        HeadshootCounter::CurentHeadshoot() = headshots;
        EXPECT_FLOAT_EQ(finale.GetAtackTime(), seconds) << headshots;
    }
    UITopTimer& timer = scene.engine.CreateObject("Timer").AddComponent<UITopTimer>();
    engine::GameObject& label = scene.engine.CreateObject("Seconds");
    timer.Text = &label.AddComponent<engine::Text>();
    timer.FillImg = &scene.engine.CreateObject("Fill").AddComponent<engine::Image>();
    timer.Helicopter = &finale;
    HeadshootCounter::CurentHeadshoot() = 8;
    // The attack has not begun, so the whole 13 seconds remain and the bar is full.
    timer.Refresh();
    EXPECT_EQ(timer.Text->Value, "13");
    EXPECT_FLOAT_EQ(timer.FillImg->FillAmount, 1.0f);
    // No time at all: an empty bar, not a division by zero.
    finale.MinAtackTime = 0.0f;
    // No minimum and no headshots make the attack time zero.
    HeadshootCounter::CurentHeadshoot() = 0;
    timer.Refresh();
    EXPECT_EQ(timer.Text->Value, "0");
    EXPECT_FLOAT_EQ(timer.FillImg->FillAmount, 0.0f);
}

TEST(HelicopterFinale, ARunnerReachingThePlayerEndsTheAttackOnceAndTheOthersStopToCheer)
{
    FinaleScene scene;
    FinishHelicopterObjective& finale = scene.engine.CreateObject("Heli").AddComponent<FinishHelicopterObjective>();
    finale.MinAtackTime = 10.0f;
    finale.DelayToWin = 0.5f;
    int flights = 0;
    finale.WasFlaying.AddListener([&] { ++flights; });
    std::vector<EnemyCoin*> runners;
    // One runner is close and the other far off. At a speed of 3 the near one comes within reach
    // during the one second stepped below, while the far one is still a long way out.
    for (float z : {4.0f, 30.0f}) {
        engine::GameObject& object = scene.engine.CreateObject("Runner");
        object.GetTransform().SetPosition({0.0f, 0.0f, z});
        EnemyCoin& runner = object.AddComponent<EnemyCoin>();
        runner.MoveSpeed = 3.0f;
        runners.push_back(&runner);
        // The runners are listed by hand because no spawner runs here; the list has to be filled
        // before SpawnIsFinish, which attaches to them.
        finale.Enemy.push_back(&runner);
    }
    scene.Frames(2);
    // As the spawner's completion would: listeners on the runners, then the attack.
    finale.SpawnIsFinish();
    EXPECT_TRUE(finale.IsOnAtackPosition());
    EXPECT_TRUE(runners[1]->NeedMove);
    scene.Seconds(1.0);
    EXPECT_EQ(flights, 1);
    EXPECT_TRUE(finale.HasGoneOut());
    // The far runner was moving before, so this shows that the arrival of one stops the rest.
    EXPECT_FALSE(runners[1]->NeedMove);
    // The remaining time drops to zero at take-off even though the attack's ten seconds were not
    // used up.
    EXPECT_FLOAT_EQ(finale.GetRestAtackTime(), 0.0f);
    // A runner killed after take-off changes nothing.
    runners[1]->Damage(1000.0f);
    // Together with the second already stepped, this passes the half-second delay, so the win is
    // due. The flight count is read again to show that the late kill did not raise it.
    scene.Seconds(0.6);
    EXPECT_EQ(flights, 1);
    EXPECT_TRUE(scene.manager->HasWon());
    // The runner shot after take-off still pays its coins.
    EXPECT_EQ(InGameMoneyHelper::CurentEarnedMoney(), 5);
}

TEST(FillTarget, OneDoseFillsAtTheFlowSpeedForItsFlowTimeAndTheTargetRaisesFullOnce)
{
    FinaleScene scene;
    engine::GameObject& object = scene.engine.CreateObject("Target");
    FinishDamagiable& target = object.AddComponent<FinishDamagiable>();
    target.BaseImpulutSpeed = 10.0f;
    int full = 0;
    target.InplutIsFinish.AddListener([&] { ++full; });
    scene.Frames(1);
    engine::GameObject* copy = scene.assets->Instantiate("shooting/darts/Syringe");
    Bulet& dart = *copy->GetComponent<Bulet>();
    dart.Damage = 25.0f;
    target.SetBulletInside(dart);
    // Steps through the wait and the whole flow, with half a second to spare, so the dose has
    // ended when the values are read.
    scene.Seconds(target.WaitParticleTime + target.FlowParticleTime + 0.5);
    // The filling follows speed and time, not the dart's damage. The damage of 25 reads as 0.25, a
    // capacity of 100, so 0.2 is 20 units, or two seconds at a speed of 10.
    EXPECT_NEAR(target.GetInplutValueValue(), 0.2f, 0.01f);
    EXPECT_FLOAT_EQ(target.GetDamageValue(), 0.25f);
    // The dart no longer counts as inside once its flow is over.
    EXPECT_EQ(target.CurentInsideBullet, 0);
    // Plain damage, however large, leaves this target's damage value where the dart put it.
    target.DamageSimple(500.0f);
    EXPECT_FLOAT_EQ(target.GetDamageValue(), 0.25f);
    target.FinishInplut();
    // A second finish must not raise the full event again.
    target.FinishInplut();
    EXPECT_EQ(full, 1);
    // A target of no capacity reads as full rather than dividing by zero.
    target.MaxHealth = 0.0f;
    EXPECT_FLOAT_EQ(target.GetInplutValueValue(), 1.0f);
}

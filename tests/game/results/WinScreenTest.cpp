/*
 * Plays the win screen through taps and simulated time, and checks how a level's earnings turn
 * into coins. A test sets the earnings, opens the screen, taps "No thanks" or the advert button,
 * then steps time through the coin flight towards the leaderboard. Two balances matter: GetCoins
 * holds the whole payout as soon as it starts, while GetShownCoins catches up as coins land. Where
 * the file on disk is checked, the screen is destroyed first and a second engine reads the same
 * folder, so values in memory can't hide a missing save.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "game/persistence/GamePrefs.h"
#include "game/results/LiderBoardItems.h"
#include "game/results/LiderboardManager.h"
#include "game/results/MoneyGoCookyAnimation.h"
#include "game/results/MultiplerArrowAnimation.h"
#include "game/results/WinMultipler.h"
#include "platform/device/Haptics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "game/results/ResultsScene.h"

using game::GamePrefs;
using game::MultiplerArrowAnimation;
using game::WinMultipler;
using testing_support::ResultsScene;
using testing_support::TempFolder;

namespace {

// The pointers are borrowed from the screen that the base's engine instantiated, so they are good
// only while this object lives and the screen has not been replaced by a scene load.
struct WinScreen : ResultsScene {
    explicit WinScreen(const TempFolder& data, int earned = 100, int kills = 7) : ResultsScene(data)
    {
        // The totals are set before the screen exists, because Screen instantiates it and steps
        // two frames, after which the labels already show them.
        Earned(earned, kills);
        root = &Screen("ui/WinScreen");
        win = root->GetComponent<WinMultipler>();
        arrow = Child(*root, "MultiplierBar").GetComponent<MultiplerArrowAnimation>();
    }
    std::string Label(const std::string& path) { return Child(*root, path).GetComponent<engine::Text>()->Value; }
    bool LeaderboardShown() { return Child(*root, "Leaderboard").ActiveSelf(); }
    // Holds the arrow at a place on the bar, as if it had swung there.
    void ArrowAt(float place)
    {
        // Placing the arrow is not enough: with its speed left as it was, it would move on during
        // the frames of the tap and might stop over a different band.
        arrow->CurentMovingValue = place;
        arrow->SpeedMove = 0.0f;
    }

    engine::GameObject* root = nullptr;
    WinMultipler* win = nullptr;
    MultiplerArrowAnimation* arrow = nullptr;
};

// Reads the balance as a fresh launch would, from the file in the data folder. Callers let the
// scene that wrote the file go out of scope first, so two engines never run side by side.
int SavedCoins(const TempFolder& data)
{
    testing_support::TestEngine relaunch;
    relaunch.engine.Statics<engine::Environment>().DataDir = data.Path();
    return GamePrefs::GetCoins();
}

}

TEST(WinScreen, NoThanksSavesThePlainAmountAtOnceAndFliesItInCoinByCoin)
{
    TempFolder data;
    {
        WinScreen screen(data, 100, 7);
        EXPECT_EQ(screen.Label("Earned/Money"), "+100");
        EXPECT_EQ(screen.Label("Earned/Kills"), "X7");
        EXPECT_EQ(screen.Label("Buttons/NoThanks/Label"), "No, thanks");
        EXPECT_EQ(screen.arrow->MoneyOperationCount, 100);

        screen.Tap(*screen.root, "Buttons/NoThanks");
        EXPECT_FALSE(ResultsScene::Child(*screen.root, "Buttons").ActiveSelf());
        EXPECT_EQ(GamePrefs::GetCoins(), 100) << "saved whole when the payout starts";
        EXPECT_EQ(GamePrefs::GetShownCoins(), 0);
        // Part way through the flight the counter has grown by whole coins of 5.
        screen.test.Seconds(0.5);
        const int midway = GamePrefs::GetShownCoins();
        EXPECT_GT(midway, 0);
        EXPECT_LT(midway, 100);
        EXPECT_EQ(midway % 5, 0);
        EXPECT_EQ(screen.Label("CoinCounter/Balance"), std::to_string(midway));

        // About 2.1 s have passed since the tap. All 20 coins have landed, but the flight ends
        // only at 0.95 + 1.4 = 2.35 s, so the leaderboard is still hidden.
        screen.test.Seconds(1.6);
        EXPECT_EQ(GamePrefs::GetShownCoins(), 100);
        EXPECT_EQ(screen.Label("CoinCounter/Balance"), "100");
        EXPECT_EQ(screen.win->GetMoneyResult(), 100);
        EXPECT_FALSE(screen.LeaderboardShown());
        // 20 coins: the last leaves at 0.95 s, the flight ends 1.4 s later, the screen 1.5 s after that.
        screen.test.Seconds(2.0);
        EXPECT_TRUE(screen.LeaderboardShown());
        // Declining leaves the arrow swinging; it is the advert button that stops it.
        EXPECT_TRUE(screen.arrow->Moving);
    }
    EXPECT_EQ(SavedCoins(data), 100);
}

TEST(WinScreen, AWatchedAdvertPaysTheBandUnderTheStoppedArrow)
{
    struct Case {
        float Place;
        int Paid;
    };
    // With 100 earned, the paid amount shows the band directly: the middle at 0.5 pays five times,
    // 0.05 twice, 0.2 three times and 0.3 four times.
    for (const Case& c : {Case{0.5f, 500}, Case{0.05f, 200}, Case{0.2f, 300}, Case{0.3f, 400}}) {
        TempFolder data;
        WinScreen screen(data, 100);
        // The advert has to be loaded before the tap, since a tap without one ready pays nothing.
        screen.WaitForAdverts();
        screen.ArrowAt(c.Place);
        screen.Tap(*screen.root, "Buttons/Rewarded");
        EXPECT_FALSE(screen.arrow->Moving);
        EXPECT_TRUE(ResultsScene::Child(*screen.root, "Buttons").ActiveSelf()) << "buttons stay while the advert plays";
        screen.FinishAdvert(true);
        EXPECT_EQ(screen.Label("Buttons/Rewarded/Look/Amount"), "+" + std::to_string(c.Paid));
        // Long enough for a large payout. At the pace of the 20-coin flight, one coin every 0.05
        // s, 50 coins would take 2.45 s to leave, then 1.4 s to finish and 1.5 s of pause, 5.35 s
        // in all.
        screen.test.Seconds(7.5);
        EXPECT_EQ(GamePrefs::GetCoins(), c.Paid) << "at " << c.Place;
        EXPECT_TRUE(screen.LeaderboardShown());
    }
}

TEST(WinScreen, AnAdvertClosedEarlyOrNotReadyPaysNothingAndLeavesNoThanksOpen)
{
    for (const bool loaded : {true, false}) {
        TempFolder data;
        WinScreen screen(data, 60);
        if (loaded)
            screen.WaitForAdverts();
        screen.ArrowAt(0.5f);
        screen.Tap(*screen.root, "Buttons/Rewarded");
        // FinishAdvert asserts that an advert is on screen, so it can run only in the round where
        // one was loaded.
        if (loaded)
            screen.FinishAdvert(false);
        // Three seconds give a wrongly started payout time to show itself. The arrow stays stopped
        // even though no reward came.
        screen.test.Seconds(3.0);
        EXPECT_EQ(GamePrefs::GetCoins(), 0);
        EXPECT_FALSE(screen.arrow->Moving);
        EXPECT_FALSE(screen.win->IsPaying());

        screen.Tap(*screen.root, "Buttons/NoThanks");
        screen.test.Seconds(3.0);
        // The plain 60 is paid, not 300, although the arrow still rests on the band that pays five
        // times.
        EXPECT_EQ(GamePrefs::GetCoins(), 60);
    }
}

TEST(WinScreen, ADoubleTapOrALateAdvertResultNeverPaysTwice)
{
    TempFolder data;
    {
        WinScreen screen(data, 100);
        screen.WaitForAdverts();
        screen.ArrowAt(0.5f);
        screen.Tap(*screen.root, "Buttons/Rewarded");
        // No-thanks while the advert plays does nothing: the watched reward is still to come.
        screen.win->ClickedNoThanks();
        screen.win->ClickedNoThanks();
        // A second press on the advert button comes while its advert is already up. None of these
        // three calls may start a payout.
        screen.win->ClickedRewarded();
        EXPECT_FALSE(screen.win->IsPaying());
        screen.FinishAdvert(true);
        // The result is reported a second time and "No thanks" follows, both after the payout has
        // begun. Either one being accepted would lift the total above 500, to 1000 or 600.
        screen.win->OnRewardedAdsResult(true);
        screen.win->ClickedNoThanks();
        screen.test.Seconds(8.0);
        EXPECT_EQ(GamePrefs::GetCoins(), 500);
        EXPECT_EQ(screen.win->GetMoneyResult(), 500);
    }
    EXPECT_EQ(SavedCoins(data), 500);
}

TEST(WinScreen, AFlightCutShortStillPaysWhatHadNotLandedExactlyOnce)
{
    TempFolder data;
    {
        // 137 is not a multiple of 5, so coins of 5 alone can't make it up and the remainder has
        // to survive the interruption too.
        WinScreen screen(data, 137);
        screen.Tap(*screen.root, "Buttons/NoThanks");
        screen.test.Seconds(0.4);
        const int landed = GamePrefs::GetShownCoins();
        EXPECT_GT(landed, 0);
        EXPECT_LT(landed, 137);
        // The restart reloads the scene mid-flight.
        screen.test.engine.LoadScene(0);
        // The load takes effect within this frame. The coins still in the air are credited to the
        // shown balance there, not dropped.
        screen.test.Frames(1);
        EXPECT_EQ(screen.reloads, 1);
        EXPECT_EQ(GamePrefs::GetShownCoins(), 137);
        // The extra time shows that no coin of the old flight lands later and is counted again.
        screen.test.Seconds(2.0);
        EXPECT_EQ(GamePrefs::GetCoins(), 137);
        EXPECT_EQ(GamePrefs::GetShownCoins(), 137);
    }
    EXPECT_EQ(SavedCoins(data), 137);
}

TEST(WinScreen, EarningNothingStillEndsThePayout)
{
    TempFolder data;
    WinScreen screen(data, 0, 0);
    int notices = 0;
    // The listener counts balance notices from here on, so an empty payout must still announce
    // itself exactly once.
    GamePrefs::OnCoinsRefresgEvent().Add([&](int) { ++notices; });
    screen.Tap(*screen.root, "Buttons/NoThanks");
    screen.test.Frames(2);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(GamePrefs::GetCoins(), 0);
    // With no coins to fly, only the 1.5 s pause is left: the leaderboard is still hidden just
    // after 1.4 s and is up by about 1.6 s.
    screen.test.Seconds(1.4);
    EXPECT_FALSE(screen.LeaderboardShown());
    screen.test.Seconds(0.2);
    EXPECT_TRUE(screen.LeaderboardShown());
}

// A revive can carry a player through a level without a kill. With nothing earned no multiplier
// makes anything, so no advert is offered for "+0": neither the bar nor the advert button shows,
// and the button's handler shows no advert should anything still call it.
TEST(WinScreen, NothingEarnedOffersNoAdvertToMultiply)
{
    TempFolder data;
    WinScreen screen(data, 0, 0);
    // An advert is ready, so the hidden bar and button can only be due to the zero earnings.
    screen.WaitForAdverts();
    EXPECT_FALSE(ResultsScene::Child(*screen.root, "MultiplierBar").ActiveInHierarchy());
    EXPECT_FALSE(ResultsScene::Child(*screen.root, "Buttons/Rewarded").ActiveInHierarchy());
    EXPECT_TRUE(ResultsScene::Child(*screen.root, "Buttons/NoThanks").ActiveInHierarchy());
    EXPECT_EQ(screen.Label("Buttons/NoThanks/Label"), "Continue") << "nothing to say no to";
    screen.win->ClickedRewarded();
    screen.test.Frames(2);
    EXPECT_FALSE(engine::LocalSdk::Current()->Overlay().Showing);
    EXPECT_FALSE(screen.win->IsPaying());

    screen.Tap(*screen.root, "Buttons/NoThanks");
    screen.test.Seconds(1.6);
    EXPECT_TRUE(screen.LeaderboardShown());
    EXPECT_EQ(GamePrefs::GetCoins(), 0);
}

TEST(CoinFlight, FliesCoinsOfAShareAndCreditsTheRestAtTheEndBeforeItsCallback)
{
    struct Case {
        int Amount;
        int Coins;
    };
    // 100 flies as 20 coins of 5. 254 flies as 50 coins of 5 with 4 left over, and 1000 needs no
    // more than 50 coins, each worth 20. 3 is too small for a single coin, so the whole amount is
    // credited without a flight.
    for (const Case& c : {Case{100, 20}, Case{254, 50}, Case{255, 50}, Case{1000, 50}, Case{3, 0}}) {
        TempFolder data;
        WinScreen screen(data);
        auto* flight = ResultsScene::Child(*screen.root, "SimpleFlight").GetComponent<game::MoneyGoCookyAnimation>();
        // The haptics counter is a running total shared by the whole process, so the number of
        // landings is the difference from this reading. Each landed coin gives one light tap.
        const int tapsBefore = engine::Haptics::LightCount();
        // No balance is -1, so a callback that is never called fails the check below.
        int balanceAtCallback = -1;
        flight->PlayAnimation(c.Amount, [&] { balanceAtCallback = GamePrefs::GetShownCoins(); });
        screen.test.Seconds(0.2);
        // An amount too small for a coin may be credited at once, so only real flights must still
        // be short of the total here.
        if (c.Coins > 0)
            EXPECT_LT(GamePrefs::GetShownCoins(), c.Amount) << c.Amount;
        screen.test.Seconds(6.0);
        EXPECT_EQ(engine::Haptics::LightCount() - tapsBefore, c.Coins) << c.Amount;
        EXPECT_EQ(GamePrefs::GetShownCoins(), c.Amount);
        EXPECT_EQ(GamePrefs::GetCoins(), c.Amount);
        // The balance as the callback saw it. It equals the full amount only if the leftover was
        // credited before the call.
        EXPECT_EQ(balanceAtCallback, c.Amount);
        EXPECT_EQ(flight->OwedCoins(), 0);
    }
}

TEST(WinScreen, TheBandUnderTheArrowWhenTheFingerGoesDownIsPaidHoweverLongThePress)
{
    TempFolder data;
    WinScreen screen(data, 10);
    screen.WaitForAdverts();
    engine::RectTransform* button = ResultsScene::Child(*screen.root, "Buttons/Rewarded").GetComponent<engine::RectTransform>();
    screen.test.engine.GetInput().PressFinger(0, button->ScreenRect().Center());
    screen.test.Frames(1);
    // Read one frame after the press, when the arrow has already stopped. The band taken here is
    // the one that must be paid in the end.
    const float tapped = screen.arrow->CurentMovingValue;
    const int band = MultiplerArrowAnimation::MultiplerValueAt(tapped);
    // A slow finger: the arrow would sweep most of the bar in this time.
    screen.test.Seconds(0.6);
    // An exact comparison, because the arrow must stand still while the finger is down, not merely
    // slow.
    EXPECT_EQ(screen.arrow->CurentMovingValue, tapped);
    screen.test.engine.GetInput().ReleaseFinger(0);
    // Lifting the finger completes the click and brings up the advert, which FinishAdvert requires
    // to be showing.
    screen.test.Frames(1);
    screen.FinishAdvert(true);
    screen.test.Seconds(8.0);
    EXPECT_EQ(screen.arrow->CurentMovingValue, tapped) << "the arrow does not move again";
    EXPECT_EQ(screen.win->GetMoneyResult(), band * 10);
    EXPECT_EQ(GamePrefs::GetCoins(), band * 10);
}

namespace {

// The saved file's identity: an atomic replace gives it a new one.
ino_t SavedFileIdentity(const TempFolder& data)
{
    struct stat info {};
    // Zero means the file could not be found, so the caller rules it out before comparing; two
    // missing files would otherwise look like one unchanged file.
    return ::stat((data.Path() / "prefs.json").c_str(), &info) == 0 ? info.st_ino : 0;
}

}

TEST(WinScreen, APayoutIsSavedOnceWhenItStartsSoAKillMidFlightKeepsAllOfIt)
{
    TempFolder data;
    // What a process killed at each moment of the flight leaves on disk.
    std::vector<std::unique_ptr<TempFolder>> killedAt;
    {
        WinScreen screen(data, 25);
        screen.Tap(*screen.root, "Buttons/NoThanks");
        const ino_t saved = SavedFileIdentity(data);
        ASSERT_NE(saved, 0u);
        // Copies are taken at 0, 0.15, 0.3, 0.45, 0.6 and 0.75 s. Copying comes before the step,
        // so the first one shows the file as the payout starts. Each copy gets a folder of its own
        // that SavedCoins can open as a data folder.
        for (int moment = 0; moment < 6; ++moment) {
            killedAt.push_back(std::make_unique<TempFolder>());
            std::filesystem::copy_file(data.Path() / "prefs.json", killedAt.back()->Path() / "prefs.json");
            screen.test.Seconds(0.15);
        }
        screen.test.Seconds(3.0);
        EXPECT_EQ(GamePrefs::GetShownCoins(), 25);
        EXPECT_EQ(SavedFileIdentity(data), saved) << "the landing coins replaced the saved file again";
    }
    for (std::size_t moment = 0; moment < killedAt.size(); ++moment)
        EXPECT_EQ(SavedCoins(*killedAt[moment]), 25) << "killed at " << static_cast<double>(moment) * 0.15 << " s";
}

// After the payout the results board shows the coins just won and the player's row climbs from
// the lifetime total before them to the total after, up to a better rank; continue starts the
// next level once.
TEST(WinScreen, TheLeaderboardAfterThePayoutClimbsWithTheCoinsJustWon)
{
    TempFolder data;
    WinScreen screen(data, 100, 3);
    // These coins stand for earlier winnings, so the player's row has to climb from 400 to 500.
    GamePrefs::IncreaseCoins(400);
    screen.Tap(*screen.root, "Buttons/NoThanks");
    // The flight of 20 coins and the pause after it come first.
    screen.test.Seconds(3.6);
    // The board is due 0.95 + 1.4 + 1.5 = 3.85 s after the tap, between this check at 3.6 s and
    // the next one at 4.0 s.
    ASSERT_FALSE(screen.LeaderboardShown());
    screen.test.Seconds(0.4);
    ASSERT_TRUE(screen.LeaderboardShown());
    engine::GameObject& board = ResultsScene::Child(*screen.root, "Leaderboard");
    const auto* manager = board.GetComponent<game::LiderboardManager>();
    EXPECT_EQ(manager->StartMoney, 400);
    EXPECT_EQ(screen.Label("Leaderboard/Reward/Amount"), "+100");
    const std::string you = "Leaderboard/Board/Viewport/Content/You/";
    // GoUpPosition is an index into Items, and the rank of the row found there is where the climb
    // must end.
    const int goalRank = manager->Items[static_cast<std::size_t>(manager->GoUpPosition)]->Ranking;
    EXPECT_EQ(manager->PlayerBoard->Ranking, manager->Items[10]->Ranking) << "starts from the rank of its start row";
    const float startY = manager->Items[10]->GetTransform().LocalPosition().y;
    EXPECT_EQ(screen.Label(you + "Nick"), "You");
    screen.test.Seconds(1.2);
    EXPECT_EQ(screen.Label(you + "Coins"), "500");
    EXPECT_EQ(screen.Label(you + "Rank"), game::LiderBoardItems::ConvertRanking(goalRank));
    EXPECT_GT(manager->PlayerBoard->GetTransform().LocalPosition().y, startY) << "the row has climbed";
    EXPECT_EQ(screen.Label("Leaderboard/Board/Viewport/Content/Row0/Rank"),
              game::LiderBoardItems::ConvertRanking(manager->Items[0]->Ranking));

    screen.Tap(*screen.root, "Leaderboard/Continue");
    // The second tap must be ignored, so the scene is loaded once and not twice.
    screen.Tap(*screen.root, "Leaderboard/Continue");
    engine::LocalSdk::Current()->CloseAdvert();
    screen.test.Frames(3);
    EXPECT_EQ(screen.reloads, 1);
}

/*
 * Drives the shop screen through taps and page calls, then checks the saved coins and skin
 * counters, the labels and flags on screen, and the analytics lines on disk. Where a test needs
 * skins already owned, it adds them through GamePrefs between building the ShopScene and calling
 * Open, so the screen starts from them. A buy takes its coins at the press, while the random
 * unlock plays on for a while, so a test calls LetUnlockFinish before it looks at the end state.
 * Skin ids start at 0 for the common page, 100 for the rare one and 1000 for the epic one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/persistence/GamePrefs.h"
#include "game/shop/ShopItemEpic.h"
#include "game/shop/ShopPageDataCammon.h"
#include "game/shop/UnlockRandomAnim.h"
#include "game/shop/ShopScene.h"
#include "platform/device/DevicePrefs.h"
#include "platform/ui/Image.h"

using game::GamePrefs;
using testing_support::ShopScene;
using testing_support::TempFolder;

namespace {

// Indexed by how many common skins are already unlocked, not by skin id: with two unlocked the
// next costs 750. A full page has no entry, so an index of 9 must be ruled out before reading.
const int kCommonPrices[] = {250, 500, 750, 1000, 1500, 2000, 2500, 3000, 4000};

// Works only after Open, because the scene's root is null until then.
game::ShopPageDataCammon& CommonPage(ShopScene& scene)
{
    return *ShopScene::Child(*scene.root, "Panel/Scroll/Content/Common").GetComponent<game::ShopPageDataCammon>();
}

}

TEST(Shop, OpensOnTheCommonPageWithEverySkinLockedAndTheFirstPrice)
{
    // Declared before the scene, which keeps a reference to the folder, so the folder is destroyed
    // after it.
    TempFolder data;
    ShopScene scene(data, 100);
    scene.Open();
    EXPECT_EQ(scene.shop->CurentPage(), scene.shop->PageCommon.Get());
    EXPECT_EQ(scene.Label("Header/CoinCounter/Balance"), "100");
    // With 100 coins against a price of 250 the button takes its NoMoney look, so the price is
    // read from that branch.
    EXPECT_EQ(scene.Label("Footer/CommonButtons/Buy/NoMoney/Price"), "250");
    EXPECT_TRUE(scene.Shown("Footer/CommonButtons/Buy/NoMoney"));
    EXPECT_FALSE(scene.Shown("Footer/CommonButtons/Buy/Normal"));
    // The rare and epic grids are checked too, although the common page is the current one: their
    // items must be filled in as soon as the shop opens.
    for (const char* page : {"Common", "Rare", "Epic"})
        for (int i = 0; i < 9; ++i) {
            game::ShopItem& item = scene.Item(page, i);
            EXPECT_TRUE(item.IsSeted && item.IsLocked) << page << i;
            EXPECT_FALSE(item.TargetImg->Sprite.empty()) << page << i;
            EXPECT_FALSE(item.FrameSelection->ActiveSelf()) << "no skin is selected yet";
        }
    // An id is the page's first id plus the place in the grid, so 100 + 2 and 1000 + 3.
    EXPECT_EQ(scene.Item("Rare", 2).Id, 102);
    EXPECT_EQ(scene.Item("Epic", 3).Id, 1003);
}

TEST(Shop, ThePriceFollowsHowManySkinsOfThePageAreUnlocked)
{
    // Runs up to and including 9 to reach the sold-out page. Each pass has its own folder and
    // scene, so no unlock carries over into the next count.
    for (int unlocked = 0; unlocked <= 9; ++unlocked) {
        TempFolder data;
        ShopScene scene(data);
        for (int id = 0; id < unlocked; ++id)
            GamePrefs::AddCurentWatchedSkin(id);
        scene.Open();
        // With four unlocked the expected price is kCommonPrices[4], 1500. With nine the table has
        // run out, and the page reports the largest int as its price while the label reads ALL
        // OWNED.
        const int expected = unlocked < 9 ? kCommonPrices[unlocked] : std::numeric_limits<int>::max();
        EXPECT_EQ(CommonPage(scene).GetCurentPrice(), expected) << unlocked;
        EXPECT_EQ(scene.Label("Footer/CommonButtons/Buy/NoMoney/Price"), unlocked < 9 ? std::to_string(expected) : "ALL OWNED");
    }
}

TEST(Shop, CoinsSpentEqualThePricesPaidAcrossASequenceOfBuys)
{
    TempFolder data;
    ShopScene scene(data, 3000);
    scene.Open();
    int paid = 0;
    // The four buys cost 250, 500, 750 and 1000, which is 2500 in all. Each is covered by the
    // balance, so the price shows in the Normal look, and 500 coins remain against the 1500 of a
    // fifth skin.
    for (int buy = 0; buy < 4; ++buy) {
        EXPECT_EQ(scene.Label("Footer/CommonButtons/Buy/Normal/Price"), std::to_string(kCommonPrices[buy]));
        scene.Buy("Common");
        paid += kCommonPrices[buy];
        // Checked before the unlock has finished: the coins leave at the press, not when the
        // flashes stop.
        EXPECT_EQ(GamePrefs::GetCoins(), 3000 - paid);
        scene.LetUnlockFinish();
        EXPECT_EQ(ShopScene::Unlocked(0), buy + 1);
        // The skin won is the selected one, framed in the grid.
        const int selected = GamePrefs::GetCurentSkin();
        // Stops the test here, because the id is used next as a grid index and -1, the value when
        // nothing is selected, names no item.
        ASSERT_GE(selected, 0);
        ASSERT_LT(selected, 9);
        EXPECT_TRUE(scene.Item("Common", selected).FrameSelection->ActiveSelf());
        EXPECT_FALSE(scene.Item("Common", selected).IsLocked);
    }
    EXPECT_EQ(scene.Label("Header/CoinCounter/Balance"), std::to_string(3000 - paid));
    EXPECT_EQ(scene.Events("shopAction").size(), 4u);
    EXPECT_EQ(scene.Events("shopAction")[0]["params"]["type"], "Common");
    // 500 left, the next costs 1000: the press does nothing.
    scene.Buy("Common");
    scene.LetUnlockFinish();
    EXPECT_EQ(GamePrefs::GetCoins(), 500);
    EXPECT_EQ(ShopScene::Unlocked(0), 4);
}

TEST(Shop, ExactlyThePriceBuysAndLeavesNothing)
{
    TempFolder data;
    // The boundary case: a balance equal to the price has to count as enough.
    ShopScene scene(data, 250);
    scene.Open();
    scene.Buy("Common");
    scene.LetUnlockFinish();
    EXPECT_EQ(GamePrefs::GetCoins(), 0);
    EXPECT_EQ(ShopScene::Unlocked(0), 1);
    EXPECT_EQ(scene.Label("Footer/CommonButtons/Buy/NoMoney/Price"), "500");
}

TEST(Shop, PressesDuringAnUnlockNeitherSpendNorUnlockAgain)
{
    TempFolder data;
    // Enough for the first two prices together, 250 and 500, so a second press can be turned away
    // only because an unlock is running, not for want of coins.
    ShopScene scene(data, 5000);
    scene.Open();
    scene.Buy("Common");
    scene.Buy("Common");
    scene.PressAdvert("Common");
    scene.LetUnlockFinish();
    EXPECT_EQ(GamePrefs::GetCoins(), 5000 - 250);
    EXPECT_EQ(ShopScene::Unlocked(0), 1);
    // An advert press is normally logged even when no advert is ready, so an empty list shows that
    // the press was ignored altogether.
    EXPECT_TRUE(scene.Events("rvClicked").empty());
}

TEST(Shop, TheRandomPickFallsOnlyOnALockedSkin)
{
    // Each pass leaves a single skin locked, so the random pick has one right answer. Choosing an
    // owned skin would select another id and leave the locked one's counter at 0.
    for (int locked = 0; locked < 9; ++locked) {
        TempFolder data;
        ShopScene scene(data, 10000);
        for (int id = 0; id < 9; ++id)
            if (id != locked)
                GamePrefs::AddCurentWatchedSkin(id);
        scene.Open();
        scene.Buy("Common");
        scene.LetUnlockFinish();
        EXPECT_EQ(GamePrefs::GetCurentSkin(), locked);
        EXPECT_EQ(GamePrefs::GetCurentWatchedSkin(locked), 1);
        // Eight skins are already owned, so the last one costs kCommonPrices[8], 4000.
        EXPECT_EQ(GamePrefs::GetCoins(), 10000 - 4000);
    }
}

TEST(Shop, WithEverySkinUnlockedNeitherCoinsNorAdvertsDoAnything)
{
    TempFolder data;
    ShopScene scene(data, 100000);
    for (int id = 0; id < 9; ++id)
        GamePrefs::AddCurentWatchedSkin(id);
    // Coins and a ready advert are both at hand, which leaves the sold-out page as the reason why
    // neither press has an effect.
    scene.WaitForAdverts();
    scene.Open();
    scene.Buy("Common");
    scene.PressAdvert("Common");
    scene.LetUnlockFinish();
    EXPECT_EQ(GamePrefs::GetCoins(), 100000);
    EXPECT_TRUE(scene.Events("rvClicked").empty());
    EXPECT_FALSE(engine::LocalSdk::Current()->Overlay().Showing);
}

TEST(Shop, TheCommonAdvertUnlocksARandomSkinForFree)
{
    TempFolder data;
    ShopScene scene(data);
    scene.Open();
    // Not ready yet: the no-internet look, and a press only logs.
    EXPECT_TRUE(scene.Shown("Footer/CommonButtons/Advert/Offline"));
    scene.PressAdvert("Common");
    ASSERT_EQ(scene.Events("rvClicked").size(), 1u);
    EXPECT_EQ(scene.Events("rvClicked")[0]["params"]["adReady"], 0);

    scene.WaitForAdverts();
    EXPECT_TRUE(scene.Shown("Footer/CommonButtons/Advert/Online"));
    scene.PressAdvert("Common");
    // Pressed again while the advert is up. The single rvWatched line and the single unlocked skin
    // below show that the second press adds nothing.
    scene.PressAdvert("Common");
    scene.FinishAdvert(true);
    scene.LetUnlockFinish();
    EXPECT_EQ(ShopScene::Unlocked(0), 1);
    EXPECT_EQ(GamePrefs::GetCoins(), 0);
    ASSERT_EQ(scene.Events("rvWatched").size(), 1u);
    EXPECT_EQ(scene.Events("rvWatched")[0]["params"]["location"], "UnlockSkinCommon");
    // shopAction is logged for skins bought with coins; this skin was paid for by the advert.
    EXPECT_TRUE(scene.Events("shopAction").empty());
}

TEST(Shop, AnAdvertClosedEarlyUnlocksNothing)
{
    TempFolder data;
    ShopScene scene(data);
    scene.WaitForAdverts();
    scene.Open();
    scene.PressAdvert("Common");
    scene.FinishAdvert(false);
    // Waits as long as a real unlock would take, so one started by mistake would show in the
    // count.
    scene.LetUnlockFinish();
    EXPECT_EQ(ShopScene::Unlocked(0), 0);
    EXPECT_TRUE(scene.Events("rvWatched").empty());
}

TEST(Shop, TheRareAdvertPaysCoinsEvenWithEveryRareSkinUnlocked)
{
    TempFolder data;
    ShopScene scene(data);
    for (int id = 100; id < 109; ++id)
        GamePrefs::AddCurentWatchedSkin(id);
    scene.WaitForAdverts();
    scene.Open();
    // Pages are numbered from 0 in the order common, rare, epic.
    scene.shop->ClickedPage(1);
    scene.test.Frames(2);
    scene.PressAdvert("Rare");
    scene.FinishAdvert(true);
    // Longer than the wait for an unlock, so that the balance label as well as the saved coins has
    // reached 300.
    scene.test.Seconds(4);
    EXPECT_EQ(GamePrefs::GetCoins(), 300);
    EXPECT_EQ(scene.Label("Header/CoinCounter/Balance"), "300");
    // The location names the rare page's button even though this advert paid coins. Using at makes
    // a missing line fail the test by throwing instead of reading past the end.
    EXPECT_EQ(scene.Events("rvWatched").at(0)["params"]["location"], "UnlockSkinRare");
}

TEST(Shop, TheRarePageSellsRareSkinsAndLogsItsOwnAction)
{
    TempFolder data;
    // Exactly the first rare price: a single skin takes the whole balance.
    ShopScene scene(data, 1000);
    scene.Open();
    scene.shop->ClickedPage(1);
    scene.test.Frames(2);
    scene.Buy("Rare");
    scene.LetUnlockFinish();
    EXPECT_EQ(GamePrefs::GetCoins(), 0);
    EXPECT_EQ(ShopScene::Unlocked(100), 1);
    EXPECT_GE(GamePrefs::GetCurentSkin(), 100);
    EXPECT_EQ(scene.Events("shopAction").at(0)["params"]["type"], "Rare");
}

TEST(Shop, AnEpicSkinCountsItsAdvertsAndIsSelectedAtTheLast)
{
    TempFolder data;
    ShopScene scene(data);
    scene.Open();
    scene.Tap(*scene.root, "Tabs/Epic");
    scene.test.Seconds(1.5);
    // The cast is unchecked, so this holds only for items of the epic page.
    auto& epic = static_cast<game::ShopItemEpic&>(scene.Item("Epic", 0));
    // The labels and the loop below are written for a price of three adverts, so another price
    // ends the test here.
    ASSERT_EQ(epic.SkinPrice, 3);
    const std::string count = ShopScene::ItemPath("Epic", 0) + "/AddsBuy/Count";
    EXPECT_EQ(scene.Label(count), "0/3");
    EXPECT_TRUE(scene.Shown(ShopScene::ItemPath("Epic", 0) + "/AddsBuy/NoInternet"));
    // No advert is ready yet, so this press is logged with adReady 0 and leaves the count at 0/3.
    scene.Tap(*scene.root, ShopScene::ItemPath("Epic", 0));
    EXPECT_EQ(scene.Events("rvClicked").at(0)["params"]["location"], "UnlockSkinEpic1000");
    EXPECT_EQ(scene.Events("rvClicked").at(0)["params"]["adReady"], 0);

    for (int watched = 1; watched <= 3; ++watched) {
        scene.WaitForAdverts();
        scene.Tap(*scene.root, ShopScene::ItemPath("Epic", 0));
        // A second press while the advert plays asks for nothing more.
        scene.Tap(*scene.root, ShopScene::ItemPath("Epic", 0));
        scene.FinishAdvert(true);
        // For an epic skin the counter is the number of adverts watched, and the skin opens when
        // it reaches the price. ShopScene::Unlocked counts anything above 0, so it would already
        // take 1/3 for an unlocked skin.
        EXPECT_EQ(GamePrefs::GetCurentWatchedSkin(1000), watched);
        if (watched < 3) {
            EXPECT_EQ(scene.Label(count), std::to_string(watched) + "/3");
            EXPECT_EQ(GamePrefs::GetCurentSkin(), -1);
        }
    }
    EXPECT_FALSE(epic.IsLocked);
    EXPECT_EQ(GamePrefs::GetCurentSkin(), 1000);
    EXPECT_FALSE(scene.Shown(ShopScene::ItemPath("Epic", 0) + "/AddsBuy"));
    EXPECT_TRUE(epic.FrameSelection->ActiveSelf());
    EXPECT_EQ(scene.Events("rvWatched").size(), 3u);
}

TEST(Shop, ClosingTheShopDuringAnUnlockStillGivesThePaidSkin)
{
    TempFolder data;
    ShopScene scene(data, 250);
    scene.Open();
    scene.Buy("Common");
    // Five frames in, the unlock is still under way when the shop is closed.
    scene.test.Frames(5);
    scene.Tap(*scene.root, "Header/Back");
    scene.test.Frames(2);
    EXPECT_EQ(GamePrefs::GetCoins(), 0);
    EXPECT_EQ(ShopScene::Unlocked(0), 1);
    const int selected = GamePrefs::GetCurentSkin();
    EXPECT_TRUE(selected >= 0 && selected < 9);
}

// What a process killed while the items flash leaves on disk: the skin is saved with the coins
// (or the advert) that paid for it, and it is the one the flashes then stop on and select.
TEST(Shop, AKillWhileTheItemsFlashKeepsTheSkinAlreadyPaidFor)
{
    for (const bool byAdvert : {false, true}) {
        SCOPED_TRACE(byAdvert ? "advert" : "coins");
        TempFolder data;
        ShopScene scene(data, byAdvert ? 0 : 250);
        scene.Open();
        if (byAdvert) {
            scene.WaitForAdverts();
            scene.PressAdvert("Common");
            scene.FinishAdvert(true);
        } else {
            scene.Buy("Common");
        }
        scene.test.Frames(3);
        // Makes sure that the saved values are read in the middle of the unlock; after its end
        // they would prove nothing about a kill.
        ASSERT_TRUE(CommonPage(scene).AnimRandom->IsRunning());
        std::vector<int> savedIds;
        for (int id = 0; id < 9; ++id)
            if (engine::DevicePrefs::SavedInt("CurentWatchedAdsSkin" + std::to_string(id)) > 0)
                savedIds.push_back(id);
        // The default of -1 tells a saved balance of 0 from a balance that was never saved.
        if (!byAdvert)
            EXPECT_EQ(engine::DevicePrefs::SavedInt("coins", -1), 0);
        // Has to stop the test on failure, since savedIds[0] is read below.
        ASSERT_EQ(savedIds.size(), 1u) << "the paid skin is not on disk while the items flash";
        scene.LetUnlockFinish();
        EXPECT_EQ(ShopScene::Unlocked(0), 1) << "the skin was granted again at the end";
        EXPECT_EQ(GamePrefs::GetCurentSkin(), savedIds[0]) << "the flashes stopped on another skin";
        EXPECT_TRUE(scene.Item("Common", savedIds[0]).FrameSelection->ActiveSelf());
    }
}

TEST(Shop, PressingAnOwnedSkinSelectsItAndMovesTheFrame)
{
    TempFolder data;
    ShopScene scene(data);
    GamePrefs::AddCurentWatchedSkin(2);
    GamePrefs::AddCurentWatchedSkin(5);
    scene.Open();
    scene.Tap(*scene.root, ShopScene::ItemPath("Common", 5));
    EXPECT_EQ(GamePrefs::GetCurentSkin(), 5);
    EXPECT_TRUE(scene.Item("Common", 5).FrameSelection->ActiveSelf());
    // Going from 5 to 2 shows both halves of the move: the new skin is selected and the old frame
    // goes out.
    scene.Tap(*scene.root, ShopScene::ItemPath("Common", 2));
    EXPECT_EQ(GamePrefs::GetCurentSkin(), 2);
    EXPECT_FALSE(scene.Item("Common", 5).FrameSelection->ActiveSelf());
    // A locked skin does nothing.
    scene.Tap(*scene.root, ShopScene::ItemPath("Common", 0));
    EXPECT_EQ(GamePrefs::GetCurentSkin(), 2);
}

TEST(Shop, PageNumbersOutsideTheThreeChangeNothing)
{
    TempFolder data;
    ShopScene scene(data);
    scene.Open();
    // One number above the valid range of 0 to 2 and one below it. The valid 2 afterwards shows
    // that the call does change the page and its footer.
    scene.shop->ClickedPage(5);
    scene.shop->ClickedPage(-1);
    EXPECT_EQ(scene.shop->CurentPage(), scene.shop->PageCommon.Get());
    scene.shop->ClickedPage(2);
    EXPECT_EQ(scene.shop->CurentPage(), scene.shop->PageEpic.Get());
    EXPECT_TRUE(scene.Shown("Footer/EpicButtons"));
    EXPECT_FALSE(scene.Shown("Footer/CommonButtons"));
}

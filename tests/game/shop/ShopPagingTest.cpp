/*
 * Checks how the shop's pages follow swipes, tabs and page buttons, and when the start screen's
 * shop button draws attention. Most paging tests open the real shop screen on a temporary save
 * folder, move it with a simulated finger, wait for the bar to settle, then compare the scroller's
 * page, the bar's value and the shop's own page. Those three have to agree whichever control
 * caused the move. The single-page case builds a bare scroller by hand instead.
 */
#include <gtest/gtest.h>

#include "game/shop/ScroolHelper.h"
#include "game/shop/ShopScene.h"
#include "game/shop/SkinEtryButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

using game::GamePrefs;
using game::ScroolHelper;
using testing_support::ShopScene;
using testing_support::TempFolder;
using testing_support::TestEngine;

namespace {

// An opened shop with its scroller and bar looked up once. Both pointers belong to the shop
// screen, so they are good only while that screen exists.
struct PagedShop : ShopScene {
    explicit PagedShop(const TempFolder& data) : ShopScene(data)
    {
        Open();
        scroller = Child(*root, "Panel/Scroll").GetComponent<ScroolHelper>();
        bar = Child(*root, "Panel/Scroll/Bar").GetComponent<engine::Scrollbar>();
    }

    // A finger drawn across the pages by dx screen pixels in steps of step pixels a frame, lifted
    // while still moving (a flick when step is above the flick distance).
    void Swipe(float dx, float step)
    {
        const glm::vec2 start = Child(*root, "Panel/Scroll").GetComponent<engine::RectTransform>()->ScreenRect().Center();
        engine::Input& input = test.engine.GetInput();
        input.PressFinger(0, start);
        test.Frames(1);
        glm::vec2 at = start;
        const float direction = dx < 0.0f ? -1.0f : 1.0f;
        // Distance sets the number of frames and step sets the speed: 90 by 30 takes three quick
        // moves, while 300 by 5 takes sixty slow ones. A step must be above zero or the loop would
        // not end.
        for (float moved = 0.0f; moved < std::abs(dx); moved += step) {
            at.x += direction * step;
            input.MoveFinger(0, at);
            test.Frames(1);
        }
        input.ReleaseFinger(0);
        test.Frames(1);
    }

    ScroolHelper* scroller = nullptr;
    engine::Scrollbar* bar = nullptr;
};

}

TEST(ShopPaging, ThreePagesSitAtZeroHalfAndOne)
{
    TempFolder data;
    PagedShop scene(data);
    EXPECT_EQ(scene.scroller->pagesNum, 3);
    // Three pages leave two equal gaps along the bar's 0 to 1 range, so page i sits at i / 2.
    EXPECT_EQ(scene.scroller->Positions(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
}

TEST(ShopPaging, AFlickMovesOnePageAndTheShopFollows)
{
    TempFolder data;
    PagedShop scene(data);
    scene.Swipe(-90.0f, 30.0f);
    // The bar glides to its page after the finger lifts, so the checks wait for it to come to
    // rest.
    scene.test.Seconds(1.5);
    EXPECT_EQ(scene.scroller->curentPage, 1);
    EXPECT_FLOAT_EQ(scene.bar->Value, 0.5f);
    EXPECT_EQ(scene.shop->CurentPage(), scene.shop->PageRare.Get());
    EXPECT_TRUE(scene.Shown("Footer/RareButtons"));
    EXPECT_FALSE(scene.Shown("Footer/CommonButtons"));

    scene.Swipe(-90.0f, 30.0f);
    scene.test.Seconds(1.5);
    EXPECT_EQ(scene.shop->CurentPage(), scene.shop->PageEpic.Get());
    // The last page refuses a further flick to the left.
    scene.Swipe(-90.0f, 30.0f);
    scene.test.Seconds(1.5);
    EXPECT_EQ(scene.scroller->curentPage, 2);
    EXPECT_FLOAT_EQ(scene.bar->Value, 1.0f);

    scene.Swipe(90.0f, 30.0f);
    scene.test.Seconds(1.5);
    EXPECT_EQ(scene.scroller->curentPage, 1);
    EXPECT_EQ(scene.shop->CurentPage(), scene.shop->PageRare.Get());
}

TEST(ShopPaging, ASlowDragSnapsToThePageUnderTheBar)
{
    TempFolder data;
    PagedShop scene(data);
    // Past the half-way point between the first two pages: the second page takes it.
    scene.Swipe(-300.0f, 5.0f);
    // Halfway between pages at 0 and 0.5 is 0.25. Unless the drag gets past it, the snap to the
    // second page below would prove nothing.
    ASSERT_GT(scene.bar->Value, 0.25f);
    scene.test.Seconds(2.0);
    EXPECT_EQ(scene.scroller->curentPage, 1);
    EXPECT_FLOAT_EQ(scene.bar->Value, 0.5f);
    EXPECT_EQ(scene.shop->CurentPage(), scene.shop->PageRare.Get());

    // A short drag falls back to the page it started on.
    scene.Swipe(60.0f, 5.0f);
    scene.test.Seconds(2.0);
    EXPECT_EQ(scene.scroller->curentPage, 1);
    EXPECT_FLOAT_EQ(scene.bar->Value, 0.5f);
}

TEST(ShopPaging, TheTabsMoveThePagesToo)
{
    TempFolder data;
    PagedShop scene(data);
    scene.Tap(*scene.root, "Tabs/Epic");
    scene.test.Seconds(1.5);
    EXPECT_EQ(scene.scroller->curentPage, 2);
    EXPECT_FLOAT_EQ(scene.bar->Value, 1.0f);
    EXPECT_EQ(scene.shop->CurentPage(), scene.shop->PageEpic.Get());
}

TEST(ShopPaging, PageButtonsFollowThePageAndASinglePageNeverMoves)
{
    TestEngine test;
    engine::GameObject& view = test.engine.CreateObject("View");
    engine::GameObject& content = test.engine.CreateObject("Content");
    content.GetTransform().SetParent(&view.GetTransform());
    // With one page there are no gaps to divide the bar into, so the count minus one is zero. The
    // expected positions are a single 0, not the result of a division by zero.
    test.engine.CreateObject("Only").GetTransform().SetParent(&content.GetTransform());
    engine::GameObject& barObject = test.engine.CreateObject("Bar");
    barObject.AddComponent<engine::Scrollbar>();
    engine::Button& next = test.engine.CreateObject("Next").AddComponent<engine::Button>();
    engine::Button& back = test.engine.CreateObject("Back").AddComponent<engine::Button>();
    ScroolHelper& scroller = view.AddComponent<ScroolHelper>();
    scroller.Content = &content.GetTransform();
    scroller._Scroolbar = &barObject;
    scroller.nextButton = &next;
    scroller.backButton = &back;
    test.Seconds(0.1);
    EXPECT_EQ(scroller.Positions(), (std::vector<float>{0.0f}));
    EXPECT_FALSE(next.Interactable);
    EXPECT_FALSE(back.Interactable);
    // The handlers are called directly, past the disabled buttons, so the scroller itself has to
    // stay within its one page.
    scroller.ClickNext();
    scroller.ClickBackword();
    test.Seconds(0.5);
    EXPECT_EQ(scroller.curentPage, 0);
    EXPECT_FLOAT_EQ(barObject.GetComponent<engine::Scrollbar>()->Value, 0.0f);
}

TEST(ShopEntry, OpensTheShopAndPulsesWhileTheCheaperPriceIsAffordable)
{
    TempFolder data;
    ShopScene scene(data);
    engine::GameObject& start = scene.Screen("ui/StartScreen");
    auto* entry = ShopScene::Child(start, "ShopButton").GetComponent<game::SkinEtryButton>();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->IsActive());
    // 250 coins exactly meet the first price, so an equal balance counts as affordable.
    GamePrefs::IncreaseCoins(250);
    EXPECT_TRUE(entry->IsActive());
    EXPECT_EQ(entry->GetMinPrice(), 250);
    // The cheaper of the next common (750 after two) and the next rare (1000).
    GamePrefs::AddCurentWatchedSkin(0);
    GamePrefs::AddCurentWatchedSkin(1);
    // The coin change above shows at once, but here the test asks for a refresh after adding
    // skins. Two commons owned raise the lowest price to 750, which 250 coins do not cover.
    entry->UpdateAnimation(0);
    EXPECT_EQ(entry->GetMinPrice(), 750);
    EXPECT_FALSE(entry->IsActive());
    // Together with 0 and 1 from above, these ids complete 0 to 8 and 100 to 108. With both groups
    // owned, no balance can make the entry pulse.
    for (int id : {2, 3, 4, 5, 6, 7, 8, 100, 101, 102, 103, 104, 105, 106, 107, 108})
        GamePrefs::AddCurentWatchedSkin(id);
    GamePrefs::IncreaseCoins(1000000);
    EXPECT_FALSE(entry->IsActive()) << "nothing left to buy";

    // The button still opens the shop when it is not pulsing, and the visit is recorded once.
    scene.Tap(start, "ShopButton");
    EXPECT_NE(scene.test.engine.Find("ShopScreen"), nullptr);
    EXPECT_EQ(scene.Events("shopVisit").size(), 1u);
}

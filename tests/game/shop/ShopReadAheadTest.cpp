#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/RegisterGame.h"
#include "game/flow/GameManager.h"
#include "game/persistence/GamePrefs.h"
#include "game/shop/SkinEtryButton.h"
#include "platform/app/Runner.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

// A player's save: some coins, one common and one rare skin, the rare one worn.
void SavePlayer(const testing_support::TempFolder& data)
{
    testing_support::TestEngine seed;
    seed.engine.Statics<engine::Environment>().DataDir = data.Path();
    game::GamePrefs::IncreaseCoins(640);
    game::GamePrefs::AddCurentWatchedSkin(3);
    game::GamePrefs::AddCurentWatchedSkin(101);
    game::GamePrefs::SetCurentSkin(101);
}

struct ShippedStart {
    explicit ShippedStart(const testing_support::TempFolder& data)
    {
        options.Headless = true;
        options.DataDir = data.Path().string();
        options.ContentDir = POPSHOT_CONTENT_DIR;
        options.Seed = 1;
        options.Level = 1;
    }

    engine::Engine& Engine() { return runner->GetEngine(); }

    void Tap(engine::GameObject& target)
    {
        const glm::vec2 at = target.GetComponent<engine::RectTransform>()->ScreenRect().Center();
        Engine().GetInput().PressFinger(0, at);
        runner->RunFrames(1);
        Engine().GetInput().ReleaseFinger(0);
        runner->RunFrames(4);
    }

    // Everything the open shop is once it has settled: each object's activity and each
    // component's fields.
    nlohmann::json Open(engine::GameObject* shop)
    {
        EXPECT_NE(shop, nullptr);
        if (!shop)
            return {};
        runner->RunFrames(120);
        return engine::Assets().Save(*shop);
    }

    engine::Options options;
    std::unique_ptr<engine::Runner> runner;
};

}

// The start screen reads the shop's template ahead once the game waits for the first tap (never
// on the way there), and the shop built from it is the one a cold read builds: same pages, same
// locks and selection, same balance and prices.
TEST(ShopReadAhead, WaitsForTheIdleStartScreenAndOpensTheSameShopAsAColdRead)
{
    testing_support::TempFolder data;
    SavePlayer(data);
    ShippedStart start(data);
    start.runner = std::make_unique<engine::Runner>(start.options);
    std::string error;
    ASSERT_TRUE(start.runner->Boot(game::RegisterGame, error)) << error;
    engine::GameObject* entry = nullptr;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        start.runner->RunFrames(1);
        const game::GameManager* flow = game::GameManager::Instance();
        if (flow && flow->IsWaitingForTap())
            break;
        entry = start.Engine().Find("ShopButton");
        if (entry)
            EXPECT_FALSE(entry->GetComponent<game::SkinEtryButton>()->IsShopReadAhead()) << "read during start-up";
    }
    entry = start.Engine().Find("ShopButton");
    ASSERT_NE(entry, nullptr);
    const game::SkinEtryButton& button = *entry->GetComponent<game::SkinEtryButton>();
    EXPECT_FALSE(button.IsShopReadAhead()) << "read on the first playable frame";
    start.runner->RunFrames(60);
    ASSERT_TRUE(button.IsShopReadAhead());
    // Both shops open with the advert loaded, so their advert buttons wear the same look.
    for (int frame = 0; frame < 60 * 5 && !engine::LocalSdk::Current()->IsRewardedReady(); ++frame)
        start.runner->RunFrames(1);
    ASSERT_TRUE(engine::LocalSdk::Current()->IsRewardedReady());

    start.Tap(*entry);
    engine::GameObject* readAhead = start.Engine().Find("ShopScreen");
    const nlohmann::json fromReadAhead = start.Open(readAhead);
    ASSERT_FALSE(fromReadAhead.empty());
    EXPECT_EQ(readAhead->GetTransform().Find("Header/CoinCounter/Balance")->Owner().GetComponent<engine::Text>()->Value, "640");
    start.Tap(readAhead->GetTransform().Find("Header/Back")->Owner());
    EXPECT_EQ(start.Engine().Find("ShopScreen"), nullptr);

    const nlohmann::json fromColdRead = start.Open(engine::Assets().Instantiate("ui/ShopScreen"));
    EXPECT_EQ(nlohmann::json::diff(fromReadAhead, fromColdRead), nlohmann::json::array());
}

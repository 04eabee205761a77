/*
 * Boots the whole game for a test and plays it by stepping frames and pressing a finger, with no
 * real time involved.
 */
#include "support/ShippedGame.h"

#include <gtest/gtest.h>

#include "game/RegisterGame.h"
#include "game/flow/GameManager.h"
#include "platform/input/Input.h"

namespace testing_support {

ShippedGame::ShippedGame(engine::Options options)
{
    options.Headless = true;
    if (options.DataDir.empty())
        options.DataDir = data.Path().string();
    options.ContentDir = POPSHOT_CONTENT_DIR;
    runner = std::make_unique<engine::Runner>(options);
    std::string error;
    // A failed boot is recorded as a test failure but doesn't throw, so the constructor still
    // finishes.
    EXPECT_TRUE(runner->Boot(game::RegisterGame, error)) << error;
}

void ShippedGame::Tap(glm::vec2 at)
{
    runner->GetEngine().GetInput().PressFinger(0, at);
    runner->RunFrames(2);
    runner->GetEngine().GetInput().ReleaseFinger(0);
    runner->RunFrames(2);
}

bool ShippedGame::StartPlay()
{
    const auto started = [] { return game::GameManager::Instance() && game::GameManager::Instance()->HasStarted(); };
    // 600 frames are ten seconds at 60 a second. Each tap runs four more that the loop doesn't
    // count, so the limit can stretch.
    for (int frame = 0; frame < 60 * 10 && !started(); ++frame) {
        runner->RunFrames(1);
        if (const game::GameManager* manager = game::GameManager::Instance(); manager && manager->IsWaitingForTap())
            Tap(engine::Input::ScreenSize() * 0.5f);
    }
    return started();
}

}

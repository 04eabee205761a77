/*
 * Checks the leaderboard from its static helpers up to a whole board. The first tests cover rank
 * text, row coins, the rank base and nickname picking. The Board fixture then saves coins and a
 * level, builds rows under one parent and lets the manager fill them on the first frames, after
 * which the player's entry climbs to its target row. Row 0 is the top, so climbing means moving to
 * a lower index.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/persistence/GamePrefs.h"
#include "game/results/LiderBoardItems.h"
#include "game/results/LiderboardManager.h"
#include "game/results/LiderboardNiksData.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "support/TestEngine.h"

using game::GamePrefs;
using game::LiderBoardItems;
using game::LiderboardManager;
using game::LiderboardNiksData;
using testing_support::TempFolder;
using testing_support::TestEngine;

TEST(Leaderboard, RanksAreWrittenWithOneThousandsComma)
{
    // The comma appears only above 1000 and only once, before the last three digits, which keep
    // their zeros: 1005 gives "1,005" and 1000001 gives "1000,001".
    const std::pair<int, const char*> cases[] = {{999, "999"}, {1000, "1000"}, {1001, "1,001"}, {1005, "1,005"},
                                                 {1050, "1,050"}, {123456, "123,456"}, {1000001, "1000,001"}};
    for (const auto& [rank, text] : cases)
        EXPECT_EQ(LiderBoardItems::ConvertRanking(rank), text) << rank;
}

TEST(Leaderboard, RowsAndRankBaseComeFromLifetimeCoinsAndLevel)
{
    // The arguments are the player's coins, the row, the number of rows and the player's target
    // row. At row 5 the result is 100 + (30 - 5) * 2 = 150. Below it the coins drop under the
    // player's own and fall by two a row, from 93 at row 6 to 47 at row 29.
    EXPECT_EQ(LiderboardManager::RowCoins(100, 5, 30, 5), 150);
    EXPECT_EQ(LiderboardManager::RowCoins(100, 6, 30, 5), 93);
    EXPECT_EQ(LiderboardManager::RowCoins(100, 29, 30, 5), 47);
    EXPECT_EQ(LiderboardManager::RowCoins(10, 29, 30, 5), 5) << "never fewer than 5";
    // The third argument is an offset added to the base: here it is all that remains, while no
    // coins and level 0 give 100000 without it.
    EXPECT_EQ(LiderboardManager::RankBase(30000, 1000, 123), 123);
    EXPECT_EQ(LiderboardManager::RankBase(0, 0, 0), 90000 + 10000);
    EXPECT_EQ(LiderboardManager::RankBase(2000000000, 0, 0), 1000000000) << "limited";
}

TEST(Leaderboard, TheSameNumberAlwaysPicksTheSameNameAndAnEmptyListStillGivesOne)
{
    LiderboardNiksData names;
    names.NikNames = {"A", "B", "C", "D"};
    // Numbers run far past the four names, so the index has to be brought back into the list's
    // range.
    for (int number = 0; number < 50; ++number) {
        EXPECT_EQ(names.GetNick(number), names.GetNick(number));
        const int index = names.GetIndexOfNik(number);
        EXPECT_TRUE(index >= 0 && index < 4) << number;
    }
    LiderboardNiksData empty;
    EXPECT_EQ(empty.GetNick(7), "Player");
    EXPECT_EQ(empty.Getflag(7), "");
}

// The rows on screen together (nine of them) never show the same rival twice, wherever the board's
// random start falls, and every nickname of the shipped list turns up.
TEST(Leaderboard, RowsOnScreenTogetherNeverRepeatANickname)
{
    TestEngine test(POPSHOT_CONTENT_DIR);
    engine::Ref<LiderboardNiksData> names = test.assets->Data<LiderboardNiksData>("results/Nicknames");
    ASSERT_TRUE(names);
    std::set<std::string> seen;
    // Slides a window of nine rows down one row at a time. A set drops duplicates, so a size of 9
    // means nine different names.
    for (int first = 0; first < 100 + 30; ++first) {
        std::set<std::string> onScreen;
        for (int row = first; row < first + 9; ++row)
            onScreen.insert(names->GetNick(row));
        EXPECT_EQ(onScreen.size(), 9u) << "rows " << first << " to " << first + 8;
        seen.insert(onScreen.begin(), onScreen.end());
    }
    EXPECT_EQ(seen.size(), names->NikNames.size());
}

namespace {

struct Board {
    explicit Board(const TempFolder& data, int rows, int lifetime, int level)
    {
        // The data folder is set before the first GamePrefs call, so that the coins and level are
        // stored in the test's own temporary folder.
        test.engine.Statics<engine::Environment>().DataDir = data.Path();
        GamePrefs::IncreaseCoins(lifetime);
        GamePrefs::SetCurrentLevel(level);
        engine::GameObject& content = test.engine.CreateObject("Content");
        for (int i = 0; i < rows; ++i) {
            engine::GameObject& row = test.engine.CreateObject("Row" + std::to_string(i), &content.GetTransform());
            // Rows go downwards 100 units apart, which gives each one a distinct position to
            // compare the player's entry with.
            row.GetTransform().SetLocalPosition({0.0f, -100.0f * i, 0.0f});
            items.push_back(&row.AddComponent<LiderBoardItems>());
        }
        engine::GameObject& player = test.engine.CreateObject("Player", &content.GetTransform());
        you = &player.AddComponent<LiderBoardItems>();
        you->Ranking = 99999999;
        manager = &test.engine.CreateObject("Board").AddComponent<LiderboardManager>();
        for (LiderBoardItems* item : items)
            manager->Items.emplace_back(item);
        manager->PlayerBoard = you;
        manager->ParentInit = &content.GetTransform();
    }

    TestEngine test;
    std::vector<LiderBoardItems*> items;
    LiderBoardItems* you = nullptr;
    LiderboardManager* manager = nullptr;
};

}

TEST(Leaderboard, ThePlayerClimbsToItsRowWithItsRankAndCoins)
{
    TempFolder data;
    Board board(data, 30, 500, 3);
    board.test.Frames(1);
    const int goUp = board.manager->GoUpPosition;
    EXPECT_TRUE(goUp >= 4 && goUp < 7) << goUp;
    EXPECT_EQ(board.manager->StartMoney, 500);
    EXPECT_EQ(board.you->Nikname, "You");
    EXPECT_EQ(board.items[0]->Nikname, "Player") << "no nickname list";
    // Ranks fall by one a row from the top, around a base set by lifetime coins and level.
    const int base = board.items[29]->Ranking - 1;
    EXPECT_GE(base, LiderboardManager::RankBase(500, 3, 0));
    EXPECT_LT(base, LiderboardManager::RankBase(500, 3, 200));
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(board.items[i]->Ranking, base + 30 - i);
    // With a target row of 5, for example, the row shows 500 + 25 * 2 = 550 coins, more than the
    // player had at the start.
    EXPECT_EQ(board.items[goUp]->Money, 500 + (30 - goUp) * 2);
    // Coins the win pays while the board climbs roll into the player's count.
    GamePrefs::IncreaseCoins(100);
    board.test.Seconds(1.5);
    // Local positions can be compared directly because the player's entry and the rows share the
    // Content parent.
    EXPECT_EQ(board.you->GetTransform().LocalPosition(), board.items[goUp]->GetTransform().LocalPosition());
    EXPECT_EQ(board.you->Money, 600);
}

TEST(Leaderboard, ABoardShorterThanItsStartRowStillClimbsWithinIt)
{
    TempFolder data;
    Board board(data, 3, 0, 0);
    board.test.Seconds(2);
    // The last valid index of three rows is 2, so both the start row and the target row have to be
    // limited to the list.
    EXPECT_LE(board.manager->startplayerindex, 2);
    EXPECT_LE(board.manager->GoUpPosition, board.manager->startplayerindex);
    EXPECT_EQ(board.you->GetTransform().LocalPosition(), board.items[board.manager->GoUpPosition]->GetTransform().LocalPosition());
}

TEST(Leaderboard, AnEmptyBoardBuildsNothing)
{
    TempFolder data;
    Board board(data, 0, 100, 1);
    board.test.Seconds(1);
    // With no rows to climb, the player's entry must still receive its coins.
    EXPECT_EQ(board.you->Money, 100);
}

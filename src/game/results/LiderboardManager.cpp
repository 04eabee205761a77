/*
 * Fills a results board with generated rows and slides the player's row to a better place while
 * its rank and coins count along. Start works out the coin total before the win, then Init fits
 * the row indices to the board, fills the rows and starts Slide, a coroutine that runs over many
 * frames. StartMoney, startplayerindex and GoUpPosition are shared by these steps and must be
 * settled before Slide begins. ClickedRestart leaves the board through an interstitial, whose
 * callback loads scene 0.
 */
#include "game/results/LiderboardManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/flow/LevelManager.h"
#include "game/persistence/GamePrefs.h"
#include "game/results/LiderBoardItems.h"
#include "game/results/LiderboardNiksData.h"
#include "game/results/MoneyGoCookyChangedScale.h"
#include "game/results/WinMultipler.h"
#include "game/services/AdPlacements.h"
#include "game/services/SdkFront.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// Leaves room below the int limit for Init to add the row count to a clamped rank.
constexpr long long kRankCeiling = 1000000000LL;

// Under the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}

void LiderboardManager::Start()
{
    // Replaces any GoUpPosition set through the registry; Init then limits it to the board.
    GoUpPosition = engine::Random::Range(4, 7);
    const int won = Win ? Win->GetMoneyResult() : 0;
    // The board shows once the win has been paid: its coins roll up from the total before them.
    StartMoney = std::max(GamePrefs::GetTotalCoins() - won, 0);
    if (MoneyCount)
        MoneyCount->SetText("+" + std::to_string(won));
    Init();
}

// Grows with the distance from 30000 coins and from level 1000. For 1000 coins, level 10 and a
// random part of 50 it is 87000 + 9900 + 50 = 96950. The long long constants keep the products
// from overflowing before the clamp.
int LiderboardManager::RankBase(int lifetimeCoins, int level, int randomPart)
{
    const long long h = std::llabs(30000LL - lifetimeCoins) * 3 + std::llabs(1000LL - level) * 10 + randomPart;
    return static_cast<int>(std::clamp(h, 0LL, kRankCeiling));
}

// Rows down to goUp get more than the player's starting coins and the rows below get less, but at
// least 5. With 100 coins, 10 rows and goUp 5, row 0 has 120, row 5 has 110 and row 6 has 93.
int LiderboardManager::RowCoins(int startMoney, int row, int rows, int goUp)
{
    if (row <= goUp)
        return startMoney + (rows - row) * 2;
    return std::max(startMoney + goUp - 2 * row, 5);
}

void LiderboardManager::Init()
{
    const int a = engine::Random::Range(0, 100);
    FackeItemsNumber = static_cast<int>(Items.size());
    const int rows = FackeItemsNumber;
    const int h = RankBase(GamePrefs::GetTotalCoins(), GamePrefs::GetCurrentLevel(), engine::Random::Range(0, 200));
    // The rows the player starts and ends at must exist on a board of this many rows.
    startplayerindex = std::clamp(startplayerindex, 0, std::max(rows - 1, 0));
    // Clamped after startplayerindex, which is its upper limit, so the player never slides down.
    // On 5 rows, a start of 8 and a goal of 6 both become 4, and the row stays in place.
    GoUpPosition = std::clamp(GoUpPosition, 0, startplayerindex);
    for (int i = 0; i < rows; ++i)
        if (LiderBoardItems* row = Row(i)) {
            // Neighbouring rows take consecutive entries from a random starting point, so boards
            // differ from one another.
            const std::string flag = Data ? Data->Getflag(a + i) : std::string();
            const std::string nick = Data ? Data->GetNick(a + i) : std::string("Player");
            row->Set(h + rows - i, RowCoins(StartMoney, i, rows, GoUpPosition), flag, nick);
        }
    // This overload leaves Ranking alone, which lets the check below tell whether a start rank was
    // set.
    if (PlayerBoard)
        PlayerBoard->Set(StartMoney, PlayerSprite, playerNick);
    if (rows == 0 || !PlayerBoard)
        return;
    // A row without a start rank of its own starts from the rank of the place it starts at, so the
    // number only ever climbs.
    if (PlayerBoard->Ranking == 0 && Row(startplayerindex)) {
        PlayerBoard->Ranking = Row(startplayerindex)->Ranking;
        PlayerBoard->SetRank(PlayerBoard->Ranking);
    }
    // Brings the starting row into view before the first animated frame.
    LookToFackePointAtMid(0.0f, Row(startplayerindex) ? Row(startplayerindex)->GetTransform().LocalPosition().y : 0.0f);
    StartSequence(Slide());
}

// Replays the slide without refilling the board. Rank and coins count from the same start values
// again, since SetRank does not store the rank it shows and Slide counts coins from StartMoney.
void LiderboardManager::PLayAnimation()
{
    if (!Items.empty() && PlayerBoard)
        StartSequence(Slide());
}

// Moves the player's row over about one second of accumulated frame time, waits half a second,
// then pulses it and plays its effects. The references are checked again after the waits, because
// the objects may have gone in between.
engine::Sequence LiderboardManager::Slide()
{
    if (Money)
        Money->TestAnimation();
    LiderBoardItems* from = Row(startplayerindex);
    LiderBoardItems* to = Row(GoUpPosition);
    if (!from || !to || !PlayerBoard)
        co_return;
    const glm::vec3 start = from->GetTransform().LocalPosition();
    const int startRank = PlayerBoard->Ranking;
    const int endRank = to->Ranking;
    float progress = 0.0f;
    while (progress < 1.0f) {
        LiderBoardItems* target = Row(GoUpPosition);
        if (!target || !PlayerBoard)
            co_return;
        // The goal is read afresh each frame, so the slide still ends on the row if the layout
        // shifts.
        const glm::vec3 end = target->GetTransform().LocalPosition();
        progress += engine::Time::DeltaTime();
        // The last step usually overshoots 1; the clamp makes it land exactly on the goal, the
        // final rank and the full total. Halfway from rank 100 to 103 is 101.5, shown as 102.
        const float t = std::clamp(progress, 0.0f, 1.0f);
        const glm::vec3 at = start + (end - start) * t;
        LookToFackePointAtMid(0.0f, at.y);
        PlayerBoard->GetTransform().SetLocalPosition(at);
        PlayerBoard->SetRank(RoundHalfEven(startRank + (endRank - startRank) * static_cast<double>(t)));
        PlayerBoard->SetCoin(RoundHalfEven(StartMoney + (GamePrefs::GetTotalCoins() - StartMoney) * static_cast<double>(t)));
        co_await engine::EndOfFrame();
    }
    co_await engine::WaitSeconds(0.5f);
    co_await engine::EndOfFrame();
    if (!PlayerBoard)
        co_return;
    engine::Transform& row = PlayerBoard->GetTransform();
    engine::SequenceHandle pulse = engine::Tweens::NewSequence();
    const std::pair<float, float> beats[] = {{0.8f, 0.2f}, {0.85f, 0.2f}, {0.93f, 0.2f}};
    const float backs[] = {0.2f, 0.23f, 0.25f};
    // Three shrinks, each shallower than the last, and each followed by a slightly slower return
    // to full size; together they take 1.28 seconds.
    for (int i = 0; i < 3; ++i) {
        pulse->Append(engine::Tweens::Scale(row, glm::vec3(beats[i].first), beats[i].second));
        pulse->Append(engine::Tweens::Scale(row, glm::vec3(1.0f), backs[i]));
    }
    PlayerBoard->PlayParticles();
}

void LiderboardManager::ClickedRestart()
{
    // Further clicks are ignored, so one board cannot ask for a second interstitial or a second
    // load.
    if (restarting_)
        return;
    restarting_ = true;
    if (LevelManager* loader = LevelManager::Instance())
        loader->EnableSplashEarlier();
    // The callback can run after this board is destroyed, so it holds a Ref that can be tested
    // instead of a bare this.
    const engine::Ref<LiderboardManager> self(this);
    SdkFront::ShowInterstitial(kPlacementFinishWin, [self] {
        // A scene already replaced by another load has nothing left to restart, and its power-up is its own.
        if (!self)
            return;
        // Done before the load, while the scene that was won is still the current one.
        SyringeSkinSetter::LevelIsComplited();
        self->GetEngine().LoadScene(0);
    });
}

// Scrolls the parent of the rows to match a local height. With position 0, as both callers pass, a
// row at y -500 puts the parent at 500 - 64 = 436. The x value is kept and z is set to 0.
void LiderboardManager::LookToFackePointAtMid(float position, float pointy)
{
    if (!ParentInit)
        return;
    const glm::vec3 local = ParentInit->LocalPosition();
    ParentInit->SetLocalPosition({local.x, position * -856.0f - 64.0f + std::abs(pointy), 0.0f});
}

LiderBoardItems* LiderboardManager::Row(int index) const
{
    // Gives null for an index off the board as well as for an unset entry, so callers need just
    // one check. Negative values must be caught before the cast, which would turn them into huge
    // indices.
    if (index < 0 || index >= static_cast<int>(Items.size()))
        return nullptr;
    return Items[static_cast<std::size_t>(index)].Get();
}

void LiderboardManager::Register(engine::Registry& registry)
{
    registry.Component<LiderboardManager>("LiderboardManager")
        .Field("Items", &LiderboardManager::Items)
        .Field("FackeItemsNumber", &LiderboardManager::FackeItemsNumber)
        .Field("PlayerBoard", &LiderboardManager::PlayerBoard)
        .Field("Data", &LiderboardManager::Data)
        .Field("ParentInit", &LiderboardManager::ParentInit)
        .Field("PlayerSprite", &LiderboardManager::PlayerSprite)
        .Field("playerNick", &LiderboardManager::playerNick)
        .Field("startplayerindex", &LiderboardManager::startplayerindex)
        .Field("GoUpPosition", &LiderboardManager::GoUpPosition)
        .Field("Win", &LiderboardManager::Win)
        .Field("MoneyCount", &LiderboardManager::MoneyCount)
        .Field("Money", &LiderboardManager::Money)
        .Method("Init", &LiderboardManager::Init)
        .Method("PLayAnimation", &LiderboardManager::PLayAnimation)
        .Method("ClickedRestart", &LiderboardManager::ClickedRestart);
}

}

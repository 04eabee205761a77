/*
 * Runs the power-up roulette from the decision to show it to the card it stops on. RouletteScene
 * holds the decider, which opens the roulette on its listed levels or as a free one, and the start
 * hint that hides beneath it. Spin samples the lit card frame by frame into a list, and
 * ExpectRoundsThen checks that list against full rounds and a tail. The chosen card ends up in
 * GamePrefs. The level and the flags must be set before SetIfNeeded, which decides from them.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/offers/PowerUpUIBase.h"
#include "game/offers/PowerUpUIStarted.h"
#include "game/persistence/GamePrefs.h"
#include "game/results/ResultsScene.h"
#include "game/services/ClickInvoke.h"
#include "game/settings/StartUITutorialDisable.h"
#include "platform/core/Random.h"

using game::GamePrefs;
using game::PowerUpUIBase;
using testing_support::TempFolder;

namespace {

// The main scene's roulette decider with the shipped roulette screen, and the start screen's hint.
struct RouletteScene : testing_support::ResultsScene {
    explicit RouletteScene(const TempFolder& data) : ResultsScene(data)
    {
        engine::GameObject& offers = test.engine.CreateObject("Offers");
        offers.AddComponent<game::ClickInvoke>();
        decider = &offers.AddComponent<game::PowerUpUIStarted>();
        decider->NeededToSetAtLevel = {4, 9};
        decider->UIPrefab.Key = "ui/PowerUpRoulette";
        hint = &test.engine.CreateObject("Hint").AddComponent<game::StartUITutorialDisable>();
        test.Frames(2);
    }

    PowerUpUIBase* Shown() const { return test.engine.FindComponent<PowerUpUIBase>(); }

    // The cards lit one after another (dark moments left out) until the spin has stopped.
    std::vector<int> Spin(PowerUpUIBase& roulette)
    {
        std::vector<int> lit{roulette.LitCard()};
        // Result stays below 0 until the spin stops. The limit of 1800 frames ends the loop if it
        // never does, and the tests then fail on the result or the list.
        for (int frame = 0; frame < 60 * 30 && roulette.Result() < 0; ++frame) {
            test.Frames(1);
            // A card is added when it differs from the last one or comes back after a dark moment,
            // which LitCard reports as -10. The second part matters where a round ends on 2 and
            // the run-out begins on 2: without it the two lights would merge into one and the
            // count would be off.
            if (roulette.LitCard() != -10 && (lit.empty() || roulette.LitCard() != lit.back() || dark))
                lit.push_back(roulette.LitCard());
            dark = roulette.LitCard() == -10;
        }
        return lit;
    }

    int Logged(const std::string& event, const TempFolder& data) const
    {
        std::ifstream file(data.Path() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(file, line);)
            count += line.find("\"" + event + "\"") != std::string::npos && line.find("PowerUp") != std::string::npos;
        return count;
    }

    game::PowerUpUIStarted* decider = nullptr;
    game::StartUITutorialDisable* hint = nullptr;
    bool dark = false;
};

// Full rounds over cards 0, 1, 2, then the cards the light runs on to, in order.
void ExpectRoundsThen(const std::vector<int>& lit, const std::vector<int>& tail)
{
    // At least one full round must come before the tail. A failed ASSERT leaves only this helper,
    // not the calling test.
    ASSERT_GE(lit.size(), 3 + tail.size());
    const std::size_t rounds = lit.size() - tail.size();
    // With 9 lights and a tail of 3, rounds is 6, two full rounds; 10 lights would give 7 and
    // fail.
    ASSERT_EQ(rounds % 3, 0u) << ::testing::PrintToString(lit);
    for (std::size_t i = 0; i < rounds; ++i)
        EXPECT_EQ(lit[i], static_cast<int>(i % 3)) << i;
    EXPECT_EQ(std::vector<int>(lit.begin() + static_cast<long>(rounds), lit.end()), tail);
}

}

TEST(Roulette, ShowsOnTheListedLevelsAndTheFreeOneWhereTheTestGroupAllows)
{
    struct Case {
        int level;
        bool newLevels;
        bool midLevelOffers;
        bool shown;
        bool free;
    };
    // Levels 4 and 9 are in the decider's list and show the roulette that is not free, under
    // either flag set here. Level 2 is not listed and gets the free one only in the row where both
    // flags are off; level 5 gets nothing even then.
    const Case cases[] = {
        {2, true, false, false, false},  // the shipped flags: no free roulette
        {2, false, false, true, true},   {2, false, true, false, false}, {4, true, false, true, false},
        {9, false, true, true, false},   {5, false, false, false, false},
    };
    for (const Case& c : cases) {
        TempFolder data;
        RouletteScene scene(data);
        GamePrefs::SetCurrentLevel(c.level);
        GamePrefs::SetUseNewLvl(c.newLevels);
        GamePrefs::SetCanShowInMidPW(c.midLevelOffers);
        scene.decider->SetIfNeeded();
        scene.test.Frames(2);
        PowerUpUIBase* shown = scene.Shown();
        ASSERT_EQ(shown != nullptr, c.shown) << "level " << c.level;
        if (!shown)
            continue;
        EXPECT_EQ(shown->ItIsFree, c.free) << c.level;
        EXPECT_EQ(scene.Child(shown->Object(), "Buttons/Free").ActiveSelf(), c.free);
        EXPECT_FALSE(scene.hint->Object().ActiveSelf()) << "the start hint hides under the roulette";
    }
}

TEST(Roulette, IdleLightsGoRoundUntilTheSpinAndTheFreeSpinCountsUpToItsCard)
{
    TempFolder data;
    RouletteScene scene(data);
    GamePrefs::SetCurrentLevel(2);
    GamePrefs::SetUseNewLvl(false);
    scene.decider->SetIfNeeded();
    PowerUpUIBase& roulette = *scene.Shown();
    roulette.SelectedFree = 2;
    // Every light a few frames long, so none is missed between two looks.
    roulette.animationcurva = engine::Curve::Constant(0.1f);
    scene.test.Frames(1);
    std::vector<int> idle;
    // Here dark moments are kept, so the list alternates between a card and -10. The first look
    // comes one frame in, with card 1 lit, so the order starts at 1.
    for (int frame = 0; frame < 200; ++frame, scene.test.Frames(1))
        if (idle.empty() || roulette.LitCard() != idle.back())
            idle.push_back(roulette.LitCard());
    EXPECT_EQ(std::vector<int>(idle.begin(), idle.begin() + 6), (std::vector<int>{1, -10, 2, -10, 0, -10}));

    scene.Tap(roulette.Object(), "Buttons/Free");
    EXPECT_FALSE(scene.Child(roulette.Object(), "Buttons").ActiveSelf()) << "no second spin from the buttons";
    EXPECT_FALSE(scene.Child(roulette.Object(), "NoThanks").ActiveSelf());
    // No run-out step after the rounds, then cards 0 and 1, then the stop on 2.
    ExpectRoundsThen(scene.Spin(roulette), {0, 1, 2});
    EXPECT_EQ(GamePrefs::GetCurentPowerUp(), 2);
    // The roulette stays up for WaithingAfterChose once it has stopped; the extra 0.1 seconds
    // carry the test past that.
    scene.test.Seconds(roulette.WaithingAfterChose + 0.1);
    EXPECT_FALSE(roulette.Object().ActiveSelf());
    EXPECT_TRUE(scene.hint->Object().ActiveSelf()) << "the hint comes back when the roulette closes";
}

TEST(Roulette, AWatchedAdvertSpinsOnceToASeededRandomCard)
{
    std::vector<int> results;
    // Seed 1 comes first and last, so the first and last results must agree, while the seeds
    // between must give at least one other card.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 1u}) {
        TempFolder data;
        RouletteScene scene(data);
        GamePrefs::SetCurrentLevel(4);
        scene.decider->SetIfNeeded();
        PowerUpUIBase& roulette = *scene.Shown();
        roulette.animationcurva = engine::Curve::Constant(0.1f);
        scene.test.Frames(2);
        EXPECT_TRUE(scene.Child(roulette.Object(), "Buttons/NoVideo").ActiveSelf()) << "no advert loaded yet";
        scene.Tap(roulette.Object(), "Buttons/NoVideo");
        EXPECT_FALSE(roulette.IsSpinning());
        scene.WaitForAdverts();
        EXPECT_TRUE(scene.Child(roulette.Object(), "Buttons/Advert").ActiveSelf());
        // Seeded right before the advert press, so draws made while the scene was built and idled
        // cannot shift the result.
        engine::Random::Seed(seed);
        scene.Tap(roulette.Object(), "Buttons/Advert");
        roulette.OnClickedAds();
        scene.FinishAdvert(true);
        ASSERT_TRUE(roulette.IsSpinning());
        const std::vector<int> lit = scene.Spin(roulette);
        const int result = roulette.Result();
        ASSERT_TRUE(result >= 0 && result < 3) << result;
        // A stop on card 0 or 1 has an extra light on 2 after the rounds, then the cards up to the
        // result. For result 1 the tail is 2, 0, 1; for 0 it is 2, 0; for 2 it is 0, 1, 2 with no
        // extra step.
        std::vector<int> tail = result < 2 ? std::vector<int>{2} : std::vector<int>{};
        for (int card = 0; card < result; ++card)
            tail.push_back(card);
        tail.push_back(result);
        ExpectRoundsThen(lit, tail);
        EXPECT_EQ(GamePrefs::GetCurentPowerUp(), result);
        EXPECT_EQ(scene.Logged("rvWatched", data), 1);
        // The press without an advert, the one that showed it, and the second while it played.
        EXPECT_EQ(scene.Logged("rvClicked", data), 2) << "a press while the advert plays does nothing";
        results.push_back(result);
    }
    EXPECT_EQ(results.front(), results.back()) << "the same seed spins to the same card";
    // Fails if every spin gave the same card, as a spin that ignores the seed could do.
    EXPECT_NE(std::count(results.begin(), results.end(), results.front()), static_cast<long>(results.size()));
}

TEST(Roulette, DecliningClosesItAndAHintExcludedOnTheLevelStaysHidden)
{
    TempFolder data;
    RouletteScene scene(data);
    GamePrefs::SetCurrentLevel(9);
    // The hint is excluded on level 9, so it must stay hidden even after the roulette closes,
    // where it would otherwise come back.
    scene.hint->DisableLevels = {9};
    int closed = 0;
    PowerUpUIBase::WasClosed().Add(scene.hint->Object(), [&] { ++closed; });
    scene.decider->SetIfNeeded();
    PowerUpUIBase& roulette = *scene.Shown();
    scene.test.Frames(2);
    scene.Tap(roulette.Object(), "NoThanks");
    EXPECT_FALSE(roulette.Object().ActiveSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(scene.hint->Object().ActiveSelf());
    // The value -10 is what GamePrefs reads when no power-up has been saved.
    EXPECT_EQ(GamePrefs::GetCurentPowerUp(), -10) << "nothing chosen";
}

/*
 * Checks two components tied to the visible-text flag in the preferences: one turns the flag into
 * a label's alpha, the other mirrors it in a toggle and stores a change as an override. Both pick
 * up the flag on their first frame, so each test runs one frame before looking.
 */
#include <gtest/gtest.h>

#include "game/persistence/GamePrefs.h"
#include "game/persistence/xPrefs.h"
#include "game/services/VisibleTextAB.h"
#include "game/services/VisibleToogleAB.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

using game::GamePrefs;
using testing_support::TestEngine;

TEST(VisibleTextAB, TheLabelTakesTheOpacityOfTheFlagAndKeepsItsColour)
{
    TestEngine test;
    engine::GameObject& label = test.engine.CreateObject("Label");
    label.AddComponent<engine::RectTransform>();
    engine::Text& text = label.AddComponent<engine::Text>();
    text.Color = {0.2f, 0.4f, 0.6f, 1.0f};
    auto& visible = label.AddComponent<game::VisibleTextAB>();
    visible.NotVisible = 0.25f;
    visible.Visible = 0.75f;
    visible.Text = &text;
    test.Frames(1);
    EXPECT_EQ(text.Color, (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));

    GamePrefs::SetIsVisibleText(true);
    // Set reads the flag again and moves the alpha from 0.25 to 0.75, leaving red, green and blue
    // alone.
    visible.Set();
    EXPECT_EQ(text.Color, (engine::Color{0.2f, 0.4f, 0.6f, 0.75f}));

    visible.Text = nullptr;  // without a label nothing happens
    visible.SetAlpha(0.5f);
}

TEST(VisibleToogleAB, TheToggleShowsTheFlagAndAChangePinsItOverRemoteValues)
{
    TestEngine test;
    GamePrefs::SetIsVisibleText(true);
    engine::GameObject& object = test.engine.CreateObject("Toggle");
    object.AddComponent<engine::RectTransform>();
    engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
    toggle.IsOn = false;
    int changes = 0;
    toggle.ValueChanged.Add([&](bool) { ++changes; });
    object.AddComponent<game::VisibleToogleAB>();
    test.Frames(1);
    EXPECT_TRUE(toggle.IsOn);
    // The first sync must not raise ValueChanged, or it could pass for a player's change and pin
    // an override.
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(game::xPrefs::HasKey("UseTextOverride"));

    toggle.SetIsOn(false);
    EXPECT_FALSE(GamePrefs::IsVisibleText());
    EXPECT_FALSE(toggle.IsOn);
    // Each fallback is the opposite of the expected value, so a missing key fails the check.
    EXPECT_FALSE(game::xPrefs::GetBool("VisibleTextOverride", true));
    EXPECT_TRUE(game::xPrefs::GetBool("UseTextOverride", false));
}

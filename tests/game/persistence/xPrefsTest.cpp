/*
 * Checks the guarded layer over DevicePrefs. A value set through xPrefs is stored with two
 * companions, a digest under the key plus "_encryption_check" and a table index under the key plus
 * "_used_key", and a read returns the value only if the three agree. The tests write through
 * xPrefs, alter the entries underneath through DevicePrefs, then read through xPrefs again. Tests
 * that store anything build their own TestEngine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/persistence/xPrefs.h"
#include "platform/device/DevicePrefs.h"
#include "support/TestEngine.h"

using engine::DevicePrefs;
using game::xPrefs;
using testing_support::TestEngine;

TEST(xPrefs, Md5IsTheRfc1321DigestInLowercaseHex)
{
    EXPECT_EQ(xPrefs::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(xPrefs::Md5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // These are the two UTF-8 bytes of one accented letter: the digest runs over bytes, not
    // characters.
    EXPECT_EQ(xPrefs::Md5("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

TEST(xPrefs, ValueTextOfFloatsIsThousandthsRoundedDown)
{
    EXPECT_EQ(xPrefs::ValueText(15.0f), "15000");
    EXPECT_EQ(xPrefs::ValueText(2.5f), "2500");
    EXPECT_EQ(xPrefs::ValueText(-2.5f), "-2500");
    EXPECT_EQ(xPrefs::ValueText(-0.0f), "0");
    // -0.0004 times 1000 is -0.4, which rounds down to -1. Cutting off the fraction would give 0.
    EXPECT_EQ(xPrefs::ValueText(-0.0004f), "-1");
    EXPECT_EQ(xPrefs::ValueText(123456.0f), "123456000");
    EXPECT_EQ(xPrefs::ValueText(-7), "-7");
}

TEST(xPrefs, KeysNeverWrittenReadAsTheirDefaults)
{
    TestEngine test;
    // A key that was never written has no digest to fail, so the caller's default comes back, or 0
    // or false if none is given.
    EXPECT_EQ(xPrefs::GetInt("k", -1), -1);
    EXPECT_EQ(xPrefs::GetInt("k"), 0);
    EXPECT_EQ(xPrefs::GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(xPrefs::GetString("k", "none"), "none");
    EXPECT_TRUE(xPrefs::GetBool("k", true));
    EXPECT_FALSE(xPrefs::GetBool("k"));
}

TEST(xPrefs, EveryValueCarriesADigestAndATableIndex)
{
    TestEngine test;
    xPrefs::SetInt("lives", 7);
    const std::string check = DevicePrefs::GetString("lives_encryption_check");
    EXPECT_EQ(check.size(), 32u);
    EXPECT_EQ(check.find_first_not_of("0123456789abcdef"), std::string::npos);
    // The default of -1 tells a missing index apart from a stored index 0.
    const int index = DevicePrefs::GetInt("lives_used_key", -1);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 5);
    EXPECT_EQ(xPrefs::GetInt("lives", -1), 7);
}

TEST(xPrefs, AnyTamperingMakesTheReadGiveTheDefault)
{
    struct Case {
        const char* name;
        std::function<void()> tamper;
    };
    // Each case breaks one of the three entries behind a stored 7. The "other index" case wraps
    // with % 5, so 4 becomes 0: the index stays in range but differs from the one the digest was
    // made with.
    const std::vector<Case> cases = {
        {"value edited", [] { DevicePrefs::SetInt("lives", 8); }},
        {"digest edited", [] { DevicePrefs::SetString("lives_encryption_check", std::string(32, '0')); }},
        {"digest removed", [] { DevicePrefs::DeleteKey("lives_encryption_check"); }},
        {"index out of range", [] { DevicePrefs::SetInt("lives_used_key", 5); }},
        {"index negative", [] { DevicePrefs::SetInt("lives_used_key", -1); }},
        {"other index", [] { DevicePrefs::SetInt("lives_used_key", (DevicePrefs::GetInt("lives_used_key") + 1) % 5); }},
        {"stored as another type", [] { DevicePrefs::SetString("lives", "7"); }},
    };
    for (const Case& each : cases) {
        // A new engine for each case keeps one alteration from leaking into the next.
        TestEngine test;
        xPrefs::SetInt("lives", 7);
        each.tamper();
        // -1 is neither the stored 7 nor the edited 8, so only the default can satisfy this.
        EXPECT_EQ(xPrefs::GetInt("lives", -1), -1) << each.name;
    }
}

TEST(xPrefs, TheTableIndexIsDrawnPerWrite)
{
    TestEngine test;
    std::set<std::string> digests;
    // The same value is written twenty times, so digests can differ only through the index. Each
    // write must also read back, whichever index it drew.
    for (int i = 0; i < 20; ++i) {
        xPrefs::SetString("group", "C");
        digests.insert(DevicePrefs::GetString("group_encryption_check"));
        EXPECT_EQ(xPrefs::GetString("group", "A"), "C");
    }
    EXPECT_GT(digests.size(), 1u);
}

TEST(xPrefs, FloatsAreGuardedToAThousandthAndReadBackUnrounded)
{
    TestEngine test;
    // The digest covers the text from ValueText: 2.5 and 2.5004 both give 2500, while 2.4999 gives
    // 2499. The stored float itself is what a read returns.
    xPrefs::SetFloat("speed", 2.5f);
    EXPECT_EQ(xPrefs::GetFloat("speed", -1.0f), 2.5f);
    DevicePrefs::SetFloat("speed", 2.5004f);  // same thousandth: the digest still matches
    EXPECT_EQ(xPrefs::GetFloat("speed", -1.0f), 2.5004f);
    DevicePrefs::SetFloat("speed", 2.4999f);  // crosses a thousandth boundary
    EXPECT_EQ(xPrefs::GetFloat("speed", -1.0f), -1.0f);
}

TEST(xPrefs, BooleansReadFalseOnceTamperedButTheirDefaultWhenAbsent)
{
    TestEngine test;
    EXPECT_TRUE(xPrefs::GetBool("sound", true));
    xPrefs::SetBool("sound", false);
    EXPECT_FALSE(xPrefs::GetBool("sound", true));
    xPrefs::SetBool("sound", true);
    EXPECT_TRUE(xPrefs::GetBool("sound", false));
    DevicePrefs::SetString("sound_encryption_check", "x");
    // The caller asks for true as default and still gets false. Numbers behave differently: after
    // a failed check they return the default.
    EXPECT_FALSE(xPrefs::GetBool("sound", true));
}

TEST(xPrefs, ACopiedValueWithItsCompanionsPassesUnderAnotherKey)
{
    TestEngine test;
    xPrefs::SetInt("a", 42);
    // The digest does not depend on the key's name, so value, digest and index moved together
    // still agree. Leaving out either companion would make the read return -1.
    DevicePrefs::SetInt("b", DevicePrefs::GetInt("a"));
    DevicePrefs::SetString("b_encryption_check", DevicePrefs::GetString("a_encryption_check"));
    DevicePrefs::SetInt("b_used_key", DevicePrefs::GetInt("a_used_key"));
    EXPECT_EQ(xPrefs::GetInt("b", -1), 42);
}

TEST(xPrefs, DeleteKeyRemovesTheCompanionsToo)
{
    TestEngine test;
    xPrefs::SetInt("lives", 7);
    xPrefs::DeleteKey("lives");
    EXPECT_FALSE(xPrefs::HasKey("lives"));
    // The companions are looked up in DevicePrefs directly, under their full names, because a
    // leftover would not show in the value's own key.
    EXPECT_FALSE(DevicePrefs::HasKey("lives_encryption_check"));
    EXPECT_FALSE(DevicePrefs::HasKey("lives_used_key"));
    EXPECT_EQ(xPrefs::GetInt("lives", -1), -1);
}

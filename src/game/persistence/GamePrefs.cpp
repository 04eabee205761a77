/*
 * Gives the game's saved values typed access through xPrefs, with limits applied on reading so
 * that odd stored numbers do no harm. Coins have more to them: the balance is stored at once,
 * while an in-memory count of coins still in flight is subtracted for display. Changes to the
 * balance, the level and the watched-advert counts also call DevicePrefs::Save; the plain flag
 * setters do not.
 */
#include "game/persistence/GamePrefs.h"

#include <algorithm>
#include <cmath>

#include "game/persistence/xPrefs.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DevicePrefs.h"

namespace game {
namespace {

// Landing is never written to the store. If the game is killed in mid-flight, the next run starts
// with nothing in flight and shows the whole saved balance.
struct GamePrefsStatics {
    engine::Notification<int> CoinsRefreshed;
    // Coins of payouts already saved that have not landed on the counter yet.
    int Landing = 0;
};

int& LandingCoins() { return engine::Statics<GamePrefsStatics>().Landing; }

// These strings are the names under which values sit in existing saves. Changing one makes the old
// value unreachable, and its getter falls back to the default.
const std::string kCoins = "coins";
const std::string kTotalCoin = "TotalCoin";
const std::string kCurrentLevel = "current_level";
const std::string kOpenedLevel = "OpenedLevel";
const std::string kFirstTime = "FirstTime";
const std::string kSound = "Sound";
const std::string kVibrate = "Vibrate";
const std::string kSkin = "CurentCharacterSkin";
const std::string kPowerUp = "PowerUpEnabled";
const std::string kWatchedSkin = "CurentWatchedAdsSkin";
const std::string kHeadshots = "HeadshootCount";
const std::string kCanDestroyShield = "CanDestroyShield";
const std::string kCanMoveShield = "CanMoveShield";
const std::string kCanShowInMidPw = "CanShowInMidPw";
const std::string kUseNewLvl = "CanUseNewLvl";
const std::string kUseBalonRv = "UseBalonRV";
const std::string kUseRvPwIcon = "UseRVPWIcon";
const std::string kTestingGroup = "TestingGroupValue";
const std::string kGldGroup = "CurentGLDGroup";
const std::string kMoveSpeed = "MoveSpeed";
const std::string kVisibleText = "IsVisibleText";

constexpr int kNoSkin = -1;
// Counters read back within these bounds whatever the file says, so arithmetic on them never overflows.
constexpr int kMaxCount = 1'000'000'000;
constexpr int kMaxLevel = 1'000'000;

// A missing entry, or one that fails its digest, counts as 0. With kMaxLevel as the limit, a
// stored -5 reads as 0 and 2000000 reads as 1000000.
int ReadCounter(const std::string& key, int most) { return std::clamp(xPrefs::GetInt(key, 0), 0, most); }
constexpr int kNoPowerUp = -10;
constexpr float kDefaultMoveSpeed = 15.0f;
// Route units per second; beyond this a rider would fly past arenas in a frame.
constexpr float kMaxMoveSpeed = 1000.0f;

// a + b for a non-negative b, held at the most a counter reads back instead of overflowing.
int SaturatingAdd(int a, int b) { return static_cast<int>(std::min<long long>(static_cast<long long>(a) + b, kMaxCount)); }

// True means the caller must stop: the amount was negative and has been logged. Zero is accepted.
bool RefusedNegative(const char* operation, int count)
{
    if (count >= 0)
        return false;
    engine::Log::Warning(std::string(operation) + " refused a negative amount: " + std::to_string(count));
    return true;
}

}

engine::Notification<int>& GamePrefs::OnCoinsRefresgEvent() { return engine::Statics<GamePrefsStatics>().CoinsRefreshed; }

int GamePrefs::GetCoins() { return ReadCounter(kCoins, kMaxCount); }

// Reads DevicePrefs directly, so no digest is checked here, but applies the same bounds as
// GetCoins so the two can be compared.
int GamePrefs::GetSavedCoins() { return std::clamp(engine::DevicePrefs::SavedInt(kCoins, 0), 0, kMaxCount); }

int GamePrefs::IncreaseCoins(int count)
{
    const int coins = GetCoins();
    if (RefusedNegative("IncreaseCoins", count))
        return coins;
    // The lifetime total grows here and in BeginPayout, and spending never lowers it. The amount
    // has already passed the negative check, so the one inside AddTotalCoins cannot log it a
    // second time.
    AddTotalCoins(count);
    const int total = SaturatingAdd(coins, count);
    xPrefs::SetInt(kCoins, total);
    OnCoinsRefresgEvent().Raise(GetShownCoins());
    engine::DevicePrefs::Save();
    return total;
}

void GamePrefs::BeginPayout(int amount)
{
    if (RefusedNegative("BeginPayout", amount))
        return;
    AddTotalCoins(amount);
    xPrefs::SetInt(kCoins, SaturatingAdd(GetCoins(), amount));
    // The balance and the coins in flight grow together, so the shown total stays put and no event
    // is raised. From a balance of 100, a payout of 50 gives 150 saved, 50 in flight and 100
    // shown; LandCoins(1) then shows 101.
    LandingCoins() = SaturatingAdd(LandingCoins(), amount);
    engine::DevicePrefs::Save();
}

void GamePrefs::LandCoins(int count)
{
    // The clamp keeps the count in flight from dropping below zero: landing 10 with 3 left takes
    // 3, and a negative count lands nothing.
    LandingCoins() -= std::clamp(count, 0, LandingCoins());
    OnCoinsRefresgEvent().Raise(GetShownCoins());
}

// Coins in flight can already be spent, so the difference may go negative: with 150 saved and 50
// in flight, spending 120 leaves 30 - 50, shown as 0.
int GamePrefs::GetShownCoins() { return std::max(GetCoins() - LandingCoins(), 0); }

int GamePrefs::DecreaseCoins(int count)
{
    if (RefusedNegative("DecreaseCoins", count))
        return GetCoins();
    // Both operands are non-negative, so the subtraction cannot overflow. With 30 coins, a price
    // of 50 gives -20, which is returned as the failure signal but never stored.
    const int remaining = GetCoins() - count;
    if (remaining < 0) {
        engine::Log::Warning("Decrease fail, new value is " + std::to_string(remaining));
    } else {
        xPrefs::SetInt(kCoins, remaining);
        OnCoinsRefresgEvent().Raise(GetShownCoins());
    }
    engine::DevicePrefs::Save();
    return remaining;
}

// The sum is done in long long because a negative decrease adds: 1000000000 - (-2000000000) would
// not fit an int.
bool GamePrefs::CheckEnoughCoins(int decrease) { return static_cast<long long>(GetCoins()) - decrease >= 0; }
int GamePrefs::GetTotalCoins() { return ReadCounter(kTotalCoin, kMaxCount); }
void GamePrefs::AddTotalCoins(int add)
{
    if (!RefusedNegative("AddTotalCoins", add))
        xPrefs::SetInt(kTotalCoin, SaturatingAdd(GetTotalCoins(), add));
}

int GamePrefs::GetCurrentLevel() { return ReadCounter(kCurrentLevel, kMaxLevel); }

void GamePrefs::SetCurrentLevel(int levelIndex)
{
    engine::Log::Info("setedLevel" + std::to_string(levelIndex));
    xPrefs::SetInt(kCurrentLevel, levelIndex);
    // The level reached must survive a kill right after the win.
    engine::DevicePrefs::Save();
}

// Remembers the level being played, so that IsRetray is true from here until the current level
// changes.
void GamePrefs::SetStarted() { xPrefs::SetInt(kOpenedLevel, GetCurrentLevel()); }
// The fallback of -1 matches no level, since GetCurrentLevel never goes below 0; before the first
// SetStarted the answer is therefore false.
bool GamePrefs::IsRetray() { return GetCurrentLevel() == xPrefs::GetInt(kOpenedLevel, -1); }
bool GamePrefs::IsFirstTime() { return xPrefs::GetBool(kFirstTime, true); }
void GamePrefs::SetNotFirstTime() { xPrefs::SetBool(kFirstTime, false); }

int GamePrefs::GetCurentSkin() { return xPrefs::GetInt(kSkin, kNoSkin); }
void GamePrefs::SetCurentSkin(int number) { xPrefs::SetInt(kSkin, number); }
// The "none" value here is -10, not the -1 used for skins, so callers must not mix the two tests.
int GamePrefs::GetCurentPowerUp() { return xPrefs::GetInt(kPowerUp, kNoPowerUp); }
void GamePrefs::SetPowerUp(int index) { xPrefs::SetInt(kPowerUp, index); }
void GamePrefs::ResetPowerUp() { xPrefs::SetInt(kPowerUp, kNoPowerUp); }
// Each id has a counter of its own, with the id appended to the key: id 3 uses
// "CurentWatchedAdsSkin3".
int GamePrefs::GetCurentWatchedSkin(int id) { return ReadCounter(kWatchedSkin + std::to_string(id), kMaxCount); }
void GamePrefs::AddCurentWatchedSkin(int id)
{
    xPrefs::SetInt(kWatchedSkin + std::to_string(id), SaturatingAdd(GetCurentWatchedSkin(id), 1));
    // A watched advert is paid for in the player's time: its count must not wait for the next coin.
    engine::DevicePrefs::Save();
}

int GamePrefs::GetHeadshoots() { return ReadCounter(kHeadshots, kMaxCount); }
// Adding 1 to at most 1000000000 still fits an int, and the next read clamps the result back to
// the limit.
void GamePrefs::AddHeadshoots() { xPrefs::SetInt(kHeadshots, GetHeadshoots() + 1); }
// The default of true holds only while the entry is absent. An entry that is present but fails its
// digest reads as false, and the same goes for the other flags that default to true.
bool GamePrefs::GetSound() { return xPrefs::GetBool(kSound, true); }
void GamePrefs::SetSound(bool value) { xPrefs::SetBool(kSound, value); }
bool GamePrefs::GetVibrate() { return xPrefs::GetBool(kVibrate, true); }
void GamePrefs::SetVibrate(bool value) { xPrefs::SetBool(kVibrate, value); }

bool GamePrefs::GetCanDestroyShield() { return xPrefs::GetBool(kCanDestroyShield, true); }
void GamePrefs::SetCanDestroyShield(bool value) { xPrefs::SetBool(kCanDestroyShield, value); }
bool GamePrefs::GetCanMoveShield() { return xPrefs::GetBool(kCanMoveShield, false); }
void GamePrefs::SetCanMoveShield(bool value) { xPrefs::SetBool(kCanMoveShield, value); }
bool GamePrefs::GetCanShowInMidPW() { return xPrefs::GetBool(kCanShowInMidPw, false); }
void GamePrefs::SetCanShowInMidPW(bool value) { xPrefs::SetBool(kCanShowInMidPw, value); }
bool GamePrefs::GetUseNewLvl() { return xPrefs::GetBool(kUseNewLvl, false); }
void GamePrefs::SetUseNewLvl(bool value) { xPrefs::SetBool(kUseNewLvl, value); }
bool GamePrefs::GetUseRVBalon() { return xPrefs::GetBool(kUseBalonRv, false); }
void GamePrefs::SetUseRVBalon(bool value) { xPrefs::SetBool(kUseBalonRv, value); }
bool GamePrefs::GetUseRVPWIcon() { return xPrefs::GetBool(kUseRvPwIcon, false); }
void GamePrefs::SetUseRVPWIcon(bool value) { xPrefs::SetBool(kUseRvPwIcon, value); }
int GamePrefs::GetSetedTestingGroup() { return xPrefs::GetInt(kTestingGroup, -1); }
void GamePrefs::SetSetedTestingGroup(int value) { xPrefs::SetInt(kTestingGroup, value); }
std::string GamePrefs::GetCurentGldGroup() { return xPrefs::GetString(kGldGroup, "A"); }
void GamePrefs::SetCurentGldGroup(const std::string& value) { xPrefs::SetString(kGldGroup, value); }
// A stored speed of zero, below zero or absurdly high would stall the rider or run it backwards.
float GamePrefs::GetMoveSpeed()
{
    const float speed = xPrefs::GetFloat(kMoveSpeed, kDefaultMoveSpeed);
    // An out-of-range speed is replaced by the default, not clamped: 1000 is kept, while 1000.5
    // and 0 both give 15.
    return std::isfinite(speed) && speed > 0.0f && speed <= kMaxMoveSpeed ? speed : kDefaultMoveSpeed;
}
// Stores the value without a range check; the limits are applied in GetMoveSpeed.
void GamePrefs::SetMoveSpeed(float value) { xPrefs::SetFloat(kMoveSpeed, value); }
bool GamePrefs::IsVisibleText() { return xPrefs::GetBool(kVisibleText, false); }
void GamePrefs::SetIsVisibleText(bool value) { xPrefs::SetBool(kVisibleText, value); }

}

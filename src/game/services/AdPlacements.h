#pragma once

namespace game {

// Placement names of the adverts the game shows; the same text is the "location" in analytics.
inline constexpr const char* kPlacementWinMultiplier = "WinMultiplier";
inline constexpr const char* kPlacementRevive = "Revive";
inline constexpr const char* kPlacementMoreDartsFinish = "MoreDartsFinish";
inline constexpr const char* kPlacementUnlockSkinCommon = "UnlockSkinCommon";
inline constexpr const char* kPlacementUnlockSkinRare = "UnlockSkinRare";
// Followed by the skin id in decimal.
inline constexpr const char* kPlacementUnlockSkinEpic = "UnlockSkinEpic";
inline constexpr const char* kPlacementPowerUp = "PowerUp";
inline constexpr const char* kPlacementStartRVPWIcon = "StartRVPWIcon";
inline constexpr const char* kPlacementInMidPowerUp = "InMidPowerUp";
inline constexpr const char* kPlacementFinishEndSegment = "FinishEndSegment";
inline constexpr const char* kPlacementFinishWin = "FinishWin";
inline constexpr const char* kPlacementFinishLose = "FinishLose";
inline constexpr const char* kPlacementTest = "Test";

}

/*
 * Start does all the work, and only on a boss level: it swaps the bar's sprite, schedules the
 * label's appearance and removal, and raises IsLevelBoss.
 */
#include "game/hud/BossUISetting.h"

#include "game/flow/BossLevelData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Image.h"

namespace game {
namespace {
constexpr float kBossLabelDelay = 0.35f;
constexpr float kBossLabelSeconds = 5.0f;
}

void BossUISetting::Start()
{
    if (!BossLevelData::IsABoss())
        return;
    if (levelbar)
        levelbar->Sprite = BossSprite;
    // The string has to stay the same as the name given to SetText in Register.
    Invoke("SetText", kBossLabelDelay);
    // Both times count from Start: shown at 0.35 s and destroyed at 5 s, the label is up for about
    // 4.65 s.
    if (LevelBossText)
        GetEngine().Destroy(*LevelBossText, kBossLabelSeconds);
    IsLevelBoss.Invoke();
}

void BossUISetting::SetText()
{
    if (LevelBossText)
        LevelBossText->SetActive(true);
}

void BossUISetting::Register(engine::Registry& registry)
{
    registry.Component<BossUISetting>("BossUISetting")
        .Field("levelbar", &BossUISetting::levelbar)
        .Field("BossSprite", &BossUISetting::BossSprite)
        .Field("LevelBossText", &BossUISetting::LevelBossText)
        .Field("IsLevelBoss", &BossUISetting::IsLevelBoss)
        .Method("SetText", &BossUISetting::SetText);
}

}

/*
 * Passes one registry to the Register function of each HUD component included here, in a fixed
 * order. Nothing is kept between calls and no result is checked. A HUD component added later needs
 * both its include and its own call here to be registered along with the others.
 */
#include "game/hud/RegisterHud.h"

#include "game/hud/BossUISetting.h"
#include "game/hud/DamageUI.h"
#include "game/hud/FeedbackText.h"
#include "game/hud/FilbarInGameHelper.h"
#include "game/hud/FillBar.h"
#include "game/hud/FinishPlace.h"
#include "game/hud/HeadshootAnimationUI.h"
#include "game/hud/HeadshootCounter.h"
#include "game/hud/HeadshootCounterUI.h"
#include "game/hud/KillCoinsFlight.h"
#include "game/hud/LevelText.h"
#include "game/hud/NewLevelText.h"

namespace game {

void RegisterHud(engine::Registry& registry)
{
    HeadshootCounter::Register(registry);
    FeedbackText::Register(registry);
    HeadshootAnimationUI::Register(registry);
    HeadshootCounterUI::Register(registry);
    KillCoinsFlight::Register(registry);
    LevelText::Register(registry);
    NewLevelText::Register(registry);
    FillBar::Register(registry);
    FilbarInGameHelper::Register(registry);
    FinishPlace::Register(registry);
    BossUISetting::Register(registry);
    DamageUI::Register(registry);
}

}

/*
 * Passes one registry to the static Register of fourteen flow components, one after the other, and
 * keeps no state of its own. Each of those calls describes its own component. Nothing here
 * discovers components by itself, so a new one in this subsystem needs both its include and its
 * line in the list below.
 */
#include "game/flow/RegisterFlow.h"

#include "game/flow/BossLevelData.h"
#include "game/flow/CharacterTrigerEnterEvent.h"
#include "game/flow/GameManager.h"
#include "game/flow/InGameMoneyHelper.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelNameDataAB.h"
#include "game/flow/PauseScreen.h"
#include "game/flow/Player.h"
#include "game/flow/RestartButton.h"
#include "game/flow/RestartInvokeSc.h"
#include "game/flow/SetModuleNew.h"
#include "game/flow/SlowMouSetter.h"
#include "game/flow/TimeDelayedEvent.h"
#include "game/flow/UIManager.h"

namespace game {

void RegisterFlow(engine::Registry& registry)
{
    GameManager::Register(registry);
    UIManager::Register(registry);
    Player::Register(registry);
    RestartButton::Register(registry);
    LevelNameDataAB::Register(registry);
    LevelManager::Register(registry);
    BossLevelData::Register(registry);
    InGameMoneyHelper::Register(registry);
    TimeDelayedEvent::Register(registry);
    SlowMouSetter::Register(registry);
    RestartInvokeSc::Register(registry);
    SetModuleNew::Register(registry);
    CharacterTrigerEnterEvent::Register(registry);
    PauseScreen::Register(registry);
}

}

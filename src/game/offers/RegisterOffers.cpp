/*
 * Passes one registry to the Register function of each offer component included here, covering the
 * pop-up, the roulette and the level-start offers. Nothing is kept or checked between calls. An
 * offer component added later needs its own include and call here to be registered with them.
 */
#include "game/offers/RegisterOffers.h"

#include "game/offers/AucsiliarUICaller.h"
#include "game/offers/InMidGamePowerUpPupUpUI.h"
#include "game/offers/InMidGamePowerUpShower.h"
#include "game/offers/PowerUpUIBase.h"
#include "game/offers/PowerUpUIItem.h"
#include "game/offers/PowerUpUIStarted.h"
#include "game/offers/StartPWIconClicker.h"
#include "game/offers/StartPWIconSetterLevel.h"
#include "game/offers/StartPowerUpRV.h"

namespace game {

void RegisterOffers(engine::Registry& registry)
{
    AucsiliarUICaller::Register(registry);
    InMidGamePowerUpPupUpUI::Register(registry);
    InMidGamePowerUpShower::Register(registry);
    PowerUpUIItem::Register(registry);
    PowerUpUIBase::Register(registry);
    PowerUpUIStarted::Register(registry);
    StartPowerUpRV::Register(registry);
    StartPWIconClicker::Register(registry);
    StartPWIconSetterLevel::Register(registry);
}

}

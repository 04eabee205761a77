#include "game/offers/RegisterOffers.h"

#include "game/offers/AucsiliarUICaller.h"
#include "game/offers/InMidGamePowerUpPupUpUI.h"
#include "game/offers/InMidGamePowerUpShower.h"

namespace game {

void RegisterOffers(engine::Registry& registry)
{
    AucsiliarUICaller::Register(registry);
    InMidGamePowerUpPupUpUI::Register(registry);
    InMidGamePowerUpShower::Register(registry);
}

}

/*
 * Turns a Show call into a pop-up request when the test group, a ready advert and a caller
 * instance all allow it, and otherwise does nothing. An assigned record goes along without a close
 * callback; with none, the overload that keeps the template's record is used.
 */
#include "game/offers/InMidGamePowerUpShower.h"

#include "game/offers/AucsiliarUICaller.h"
#include "game/services/AbTestingBase.h"
#include "game/services/SdkFront.h"
#include "game/shooting/SyringaSkinData.h"
#include "platform/reflect/Registry.h"

namespace game {

void InMidGamePowerUpShower::Show()
{
    AucsiliarUICaller* caller = AucsiliarUICaller::Instance();
    if (!AbTestingBase::CanShowInMidGamePowerUp() || !SdkFront::IsRewardedReady() || !caller)
        return;
    if (SyringaSkinData* record = data.Get())
        caller->ShowInMidGamePowerUp(*record, {});
    else
        caller->ShowInMidGamePowerUp();
}

void InMidGamePowerUpShower::Register(engine::Registry& registry)
{
    registry.Component<InMidGamePowerUpShower>("InMidGamePowerUpShower")
        .Field("data", &InMidGamePowerUpShower::data)
        .Method("Show", &InMidGamePowerUpShower::Show);
}

}

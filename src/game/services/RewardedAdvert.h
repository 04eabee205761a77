#pragma once
#include <string>

#include "game/services/ClickInvoke.h"
#include "game/services/SdkFront.h"
#include "platform/core/Ref.h"

namespace game {

// The way every rewarded-advert button asks for its advert: with none ready it logs "rvClicked"
// with ready 0 and returns false; otherwise it shows the advert for the placement, logs "rvClicked"
// with ready 1 and returns true, and the result reaches owner's handler only while owner lives.
template <class Owner>
bool AskRewardedAdvert(const std::string& placement, Owner& owner, void (Owner::*handler)(bool))
{
    ClickInvoke* analytics = ClickInvoke::Instance();
    if (!SdkFront::IsRewardedReady()) {
        if (analytics)
            analytics->RVClickedEvent(placement, 0);
        return false;
    }
    const engine::Ref<Owner> self(&owner);
    SdkFront::ShowRewarded(placement, [self, handler](bool isSuccess) {
        if (Owner* alive = self.Get())
            (alive->*handler)(isSuccess);
    });
    if (analytics)
        analytics->RVClickedEvent(placement, 1);
    return true;
}

}

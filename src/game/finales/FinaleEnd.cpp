#include "game/finales/FinaleEnd.h"

#include "game/flow/GameManager.h"
#include "game/offers/TimeFreeze.h"
#include "game/services/AdPlacements.h"
#include "game/services/SdkFront.h"
#include "platform/core/Ref.h"

namespace game {

namespace {

void WinTheFinale()
{
    if (GameManager* manager = GameManager::Instance())
        manager->Win();
}

}

void FinaleEnd::Finish(engine::Component& finale, bool withInterstitial)
{
    if (!withInterstitial) {
        WinTheFinale();
        return;
    }
    TimeFreeze::Hold();
    const engine::Ref<engine::Component> self(&finale);
    SdkFront::ShowInterstitial(kPlacementFinishEndSegment, [self] {
        TimeFreeze::Release();
        // The scene may have gone while the advert showed; a new level has nothing to win here.
        if (self)
            WinTheFinale();
    });
}

}

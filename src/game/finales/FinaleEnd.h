#pragma once
#include "platform/core/Component.h"

namespace game {

// The last step of every finale: the win, behind an interstitial at "FinishEndSegment" when asked.
// The game stands still while the advert shows, and the win happens once however often a finale
// reaches its end.
class FinaleEnd {
public:
    static void Finish(engine::Component& finale, bool withInterstitial);
};

}

/*
 * Passes one registry to the Register function of each results component in turn, so a caller
 * needs a single call for the whole group. It keeps no state and checks nothing. A new component
 * that should join the group needs both its header above and its own line in the function.
 */
#include "game/results/RegisterResults.h"

#include "game/results/ArrowStopOnPress.h"
#include "game/results/LiderBoardItems.h"
#include "game/results/LiderboardManager.h"
#include "game/results/LiderboardNiksData.h"
#include "game/results/LoseUI.h"
#include "game/results/MoneyEarnedAndKills.h"
#include "game/results/MoneyGoCookyAnimation.h"
#include "game/results/MoneyGoAnimation.h"
#include "game/results/MoneyGoCookyChangedScale.h"
#include "game/results/MoneyGoCookyChangedScaleFixSizeAndTexts.h"
#include "game/results/MultiplerArrowAnimation.h"
#include "game/results/PopInOnEnable.h"
#include "game/results/PressPunch.h"
#include "game/results/PulseScale.h"
#include "game/results/WinMultipler.h"

namespace game {

void RegisterResults(engine::Registry& registry)
{
    MultiplerArrowAnimation::Register(registry);
    MoneyGoCookyAnimation::Register(registry);
    WinMultipler::Register(registry);
    ArrowStopOnPress::Register(registry);
    MoneyEarnedAndKills::Register(registry);
    LoseUI::Register(registry);
    PopInOnEnable::Register(registry);
    PressPunch::Register(registry);
    PulseScale::Register(registry);
    // The base goes in ahead of the class derived from it, which follows on the next line; keep
    // the pair in this order when rearranging the list.
    MoneyGoCookyChangedScale::Register(registry);
    MoneyGoCookyChangedScaleFixSizeAndTexts::Register(registry);
    MoneyGoAnimation::Register(registry);
    LiderboardNiksData::Register(registry);
    LiderBoardItems::Register(registry);
    LiderboardManager::Register(registry);
}

}

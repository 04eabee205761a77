/*
 * Makes the game's types known by passing one registry through fifteen subsystem functions in
 * turn, then hooks the preference check of xPrefs into the engine. A new subsystem needs its
 * include and its call here.
 */
#include "game/RegisterGame.h"

#include "game/enemies/RegisterEnemies.h"
#include "game/finales/RegisterFinales.h"
#include "game/flow/RegisterFlow.h"
#include "game/hazards/RegisterHazards.h"
#include "game/persistence/xPrefs.h"
#include "game/hud/RegisterHud.h"
#include "game/offers/RegisterOffers.h"
#include "game/powerups/RegisterPowerups.h"
#include "game/qa/RegisterQa.h"
#include "game/results/RegisterResults.h"
#include "game/route/RegisterRoute.h"
#include "game/services/RegisterServices.h"
#include "game/settings/RegisterColorSchemes.h"
#include "game/settings/RegisterSettings.h"
#include "game/shooting/RegisterShooting.h"
#include "game/shop/RegisterShop.h"
#include "platform/reflect/Registry.h"

namespace game {

void RegisterGame(engine::Registry& registry)
{
    RegisterResults(registry);
    RegisterServices(registry);
    RegisterShooting(registry);
    RegisterHud(registry);
    RegisterFlow(registry);
    RegisterRoute(registry);
    RegisterShop(registry);
    RegisterOffers(registry);
    RegisterFinales(registry);
    RegisterQa(registry);
    RegisterSettings(registry);
    RegisterEnemies(registry);
    RegisterHazards(registry);
    RegisterPowerups(registry);
    RegisterColorSchemes(registry);
    // Unlike the calls above, this one takes no registry. It hands over the function itself, to be
    // called later, and is repeated whenever RegisterGame runs.
    engine::DevicePrefs::SetIntegrityCheck(xPrefs::FailingEntries);
}

}

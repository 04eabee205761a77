#include "game/RegisterGame.h"

#include "game/enemies/RegisterEnemies.h"
#include "game/hud/RegisterHud.h"
#include "game/services/RegisterServices.h"
#include "game/shooting/RegisterShooting.h"
#include "platform/reflect/Registry.h"

namespace game {

void RegisterGame(engine::Registry& registry)
{
    RegisterServices(registry);
    RegisterShooting(registry);
    RegisterHud(registry);
    RegisterEnemies(registry);
}

}

#include "game/RegisterGame.h"

#include "game/hud/RegisterHud.h"
#include "game/shooting/RegisterShooting.h"
#include "platform/reflect/Registry.h"

namespace game {

void RegisterGame(engine::Registry& registry)
{
    RegisterShooting(registry);
    RegisterHud(registry);
}

}

#include "game/RegisterGame.h"

#include "game/enemies/RegisterEnemies.h"
#include "platform/reflect/Registry.h"

namespace game {

void RegisterGame(engine::Registry& registry)
{
    RegisterEnemies(registry);
}

}

#include "game/RegisterGame.h"

#include "platform/reflect/Registry.h"

namespace game {

void RegisterGame(engine::Registry& registry)
{
    (void)registry;
}

}

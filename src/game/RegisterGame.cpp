#include "game/RegisterGame.h"

#include "game/services/RegisterServices.h"
#include "platform/reflect/Registry.h"

namespace game {

void RegisterGame(engine::Registry& registry)
{
    RegisterServices(registry);
}

}

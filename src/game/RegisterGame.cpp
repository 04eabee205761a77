#include "game/RegisterGame.h"

#include "game/results/RegisterResults.h"
#include "game/services/RegisterServices.h"
#include "platform/reflect/Registry.h"

namespace game {

void RegisterGame(engine::Registry& registry)
{
    RegisterResults(registry);
    RegisterServices(registry);
}

}

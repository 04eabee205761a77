#include "game/RegisterGame.h"

#include "game/flow/RegisterFlow.h"
#include "game/qa/RegisterQa.h"
#include "game/route/RegisterRoute.h"
#include "game/services/RegisterServices.h"
#include "platform/reflect/Registry.h"

namespace game {

void RegisterGame(engine::Registry& registry)
{
    RegisterServices(registry);
    RegisterFlow(registry);
    RegisterRoute(registry);
    RegisterQa(registry);
}

}

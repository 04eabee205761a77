/*
 * Gathers the scene's PlatformHelper components and hands them to the inherited BuildFrom(), so a
 * roof joins in without being listed by hand.
 */
#include "game/route/CreateSplineFromRoof.h"

#include "game/route/PlatformHelper.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace game {

void CreateSplineFromRoof::Build() { BuildFrom(GetEngine().FindComponents<PlatformHelper>()); }

void CreateSplineFromRoof::Register(engine::Registry& registry)
{
    registry.Component<CreateSplineFromRoof>("CreateSplineFromRoof")
        .Inherits<RouteBuilder>()
        .Method("Build", &CreateSplineFromRoof::Build);
}

}

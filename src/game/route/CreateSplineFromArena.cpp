/*
 * Turns the Platforms list into plain pointers and hands them to the inherited BuildFrom(), which
 * takes over from there.
 */
#include "game/route/CreateSplineFromArena.h"

#include "game/route/PlatformHelper.h"
#include "platform/reflect/Registry.h"

namespace game {

void CreateSplineFromArena::Build()
{
    std::vector<PlatformHelper*> listed;
    // Empty references are not filtered out, so listed keeps one entry for each entry of
    // Platforms.
    for (const engine::Ref<PlatformHelper>& platform : Platforms)
        listed.push_back(platform.Get());
    BuildFrom(listed);
}

void CreateSplineFromArena::Register(engine::Registry& registry)
{
    registry.Component<CreateSplineFromArena>("CreateSplineFromArena")
        .Inherits<RouteBuilder>()
        .Field("Platforms", &CreateSplineFromArena::Platforms)
        .Method("Build", &CreateSplineFromArena::Build);
}

}

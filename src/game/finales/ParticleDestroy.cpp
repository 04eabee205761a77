/*
 * Schedules the removal of the whole object, not just this component, with a delay of time, 2 by
 * default, counted from Start.
 */
#include "game/finales/ParticleDestroy.h"

#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace game {

void ParticleDestroy::Start() { GetEngine().Destroy(Object(), time); }

void ParticleDestroy::Register(engine::Registry& registry)
{
    registry.Component<ParticleDestroy>("ParticleDestroy").Field("time", &ParticleDestroy::time);
}

}

/*
 * Registers the BodyPartType names in the enum's numeric order, so LLeg, value 4, stands at index
 * 4.
 */
#include "game/enemies/BodyPartType.h"

#include "platform/reflect/Registry.h"

namespace game {

void RegisterBodyPartType(engine::Registry& registry)
{
    registry.Enum<BodyPartType>({"Head", "LHand", "RHand", "Body", "LLeg", "RLeg", "Taze", "LForeArm", "RForeArm"});
}

}

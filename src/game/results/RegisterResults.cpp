#include "game/results/RegisterResults.h"

#include "game/results/MultiplerArrowAnimation.h"

namespace game {

void RegisterResults(engine::Registry& registry)
{
    MultiplerArrowAnimation::Register(registry);
}

}

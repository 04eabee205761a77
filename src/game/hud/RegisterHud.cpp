#include "game/hud/RegisterHud.h"

#include "game/hud/FeedbackText.h"
#include "game/hud/HeadshootCounter.h"

namespace game {

void RegisterHud(engine::Registry& registry)
{
    HeadshootCounter::Register(registry);
    FeedbackText::Register(registry);
}

}

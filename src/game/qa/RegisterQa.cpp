#include "game/qa/RegisterQa.h"

#include "game/qa/AutoplayBot.h"

namespace game {

void RegisterQa(engine::Registry& registry) { AutoplayBot::Register(registry); }

}

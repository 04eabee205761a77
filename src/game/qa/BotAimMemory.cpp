/*
 * Counts a target as fresh when it was never aimed at or its wait has run out, the end moment
 * included.
 */
#include "game/qa/BotAimMemory.h"

namespace game {

bool BotAimMemory::Fresh(const void* target, float now) const
{
    const auto aimed = until_.find(target);
    return aimed == until_.end() || now >= aimed->second;
}

}

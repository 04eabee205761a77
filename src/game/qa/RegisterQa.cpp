/*
 * Hands the registry to the Register function of each QA component listed here, so a new component
 * meant to be registered through this call needs its own line in the list.
 */
#include "game/qa/RegisterQa.h"

#include "game/qa/AutoplayBot.h"
#include "game/qa/DebugGameprefsData.h"
#include "game/qa/FpsCounter.h"
#include "game/qa/TestRateUs.h"
#include "game/qa/TestingGroupKeysOnRemoteConfig.h"
#include "game/qa/TestingRemoteOverride.h"
#include "game/qa/TestingUIHelpper.h"
#include "game/qa/TestingUIInstancer.h"

namespace game {

void RegisterQa(engine::Registry& registry)
{
    AutoplayBot::Register(registry);
    TestingUIInstancer::Register(registry);
    TestingUIHelpper::Register(registry);
    TestingRemoteOverride::Register(registry);
    FpsCounter::Register(registry);
    DebugGameprefsData::Register(registry);
    TestingGroupKeysOnRemoteConfig::Register(registry);
    TestRateUs::Register(registry);
}

}

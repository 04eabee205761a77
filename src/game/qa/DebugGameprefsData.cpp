/*
 * Gives testers methods that print saved flags and one that switches the testing group. The three
 * Debug methods log at error level although they report ordinary values, not failures.
 * SetTestingGroup passes SettingGroup to the remote override, restores normal time and loads scene
 * 0. Register exposes the field and all four methods by name.
 */
#include "game/qa/DebugGameprefsData.h"

#include <string>

#include "game/persistence/GamePrefs.h"
#include "game/qa/TestingRemoteOverride.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {
const char* DebugFlagText(bool value) { return value ? "True" : "False"; }
}

void DebugGameprefsData::DebugSetedGroup() { engine::Log::Error("SetedTestingGroup=" + std::to_string(GamePrefs::GetSetedTestingGroup())); }

void DebugGameprefsData::DebugShield() { engine::Log::Error(std::string("CanDestroyShield=") + DebugFlagText(GamePrefs::GetCanDestroyShield())); }

void DebugGameprefsData::DebugPw() { engine::Log::Error(std::string("CanShowInMidPW=") + DebugFlagText(GamePrefs::GetCanShowInMidPW())); }

// From a frozen QA menu too: the first scene starts at normal speed.
void DebugGameprefsData::SetTestingGroup()
{
    // The group is set before the load is requested, so the scene's start-up comes after the
    // change.
    TestingRemoteOverride::SetNewGroup(SettingGroup);
    engine::Time::SetTimeScale(1.0f);
    GetEngine().LoadScene(0);
}

void DebugGameprefsData::Register(engine::Registry& registry)
{
    registry.Component<DebugGameprefsData>("DebugGameprefsData")
        .Field("SettingGroup", &DebugGameprefsData::SettingGroup)
        .Method("DebugSetedGroup", &DebugGameprefsData::DebugSetedGroup)
        .Method("DebugShield", &DebugGameprefsData::DebugShield)
        .Method("DebugPw", &DebugGameprefsData::DebugPw)
        .Method("SetTestingGroup", &DebugGameprefsData::SetTestingGroup);
}

}

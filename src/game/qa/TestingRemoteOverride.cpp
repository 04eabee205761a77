#include "game/qa/TestingRemoteOverride.h"

#include "game/persistence/GamePrefs.h"
#include "game/persistence/xPrefs.h"
#include "game/services/RemoteConfigSetter.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {
constexpr const char* kUseTextOverride = "UseTextOverride";
constexpr const char* kVisibleTextOverride = "VisibleTextOverride";
}

void TestingRemoteOverride::Awake()
{
    listener_ = RemoteConfigSetter::RemoteDataSeted().Add(*this, [this] { SetNewData(); });
}

void TestingRemoteOverride::OnDestroy()
{
    RemoteConfigSetter::RemoteDataSeted().Remove(listener_);
    listener_ = 0;
}

void TestingRemoteOverride::SetNewGroup(int newGroupId)
{
    GamePrefs::SetSetedTestingGroup(newGroupId);
    if (newGroupId == -1)
        xPrefs::SetBool(kUseTextOverride, false);
}

// Once per scene load.
void TestingRemoteOverride::SetNewData()
{
    RemoteConfigSetter::RemoteDataSeted().Remove(listener_);
    listener_ = 0;
    switch (GamePrefs::GetSetedTestingGroup()) {
    case 3:
        GamePrefs::SetCurentGldGroup("C");
        GamePrefs::SetCanMoveShield(true);
        break;
    case 2:
        GamePrefs::SetCurentGldGroup("B");
        GamePrefs::SetCanMoveShield(true);
        break;
    case 1:
        GamePrefs::SetCurentGldGroup("A");
        GamePrefs::SetCanMoveShield(false);
        break;
    default: break;
    }
    if (xPrefs::GetBool(kUseTextOverride, false))
        GamePrefs::SetIsVisibleText(xPrefs::GetBool(kVisibleTextOverride, false));
}

void TestingRemoteOverride::Register(engine::Registry& registry)
{
    registry.Component<TestingRemoteOverride>("TestingRemoteOverride").Method("SetNewData", &TestingRemoteOverride::SetNewData);
}

}

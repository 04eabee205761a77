/*
 * Keeps tester choices in preferences and writes them over the game's flags after remote
 * configuration has written its own. The static setters can be called without an instance, because
 * they only store values; a live component picks them up in SetNewData, which the remote-data
 * notification calls. The group, the text choice and the pop-up choice are applied independently
 * of each other.
 */
#include "game/qa/TestingRemoteOverride.h"

#include "game/persistence/GamePrefs.h"
#include "game/persistence/xPrefs.h"
#include "game/services/RemoteConfigSetter.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {
constexpr const char* kUseTextOverride = "UseTextOverride";
constexpr const char* kVisibleTextOverride = "VisibleTextOverride";
constexpr const char* kUseMidPopUpOverride = "UseInMidPwOverride";
constexpr const char* kMidPopUpOverride = "InMidPwOverride";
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
    if (newGroupId != -1)
        return;
    // Only the "use" switches are cleared. The stored choices stay behind but are ignored until a
    // switch is on again.
    xPrefs::SetBool(kUseTextOverride, false);
    xPrefs::SetBool(kUseMidPopUpOverride, false);
}

void TestingRemoteOverride::PinMidLevelPopUp(bool show)
{
    xPrefs::SetBool(kUseMidPopUpOverride, true);
    xPrefs::SetBool(kMidPopUpOverride, show);
    // Writing the flag here as well makes the choice count now, without waiting for the next
    // SetNewData.
    GamePrefs::SetCanShowInMidPW(show);
}

// Once per scene load.
void TestingRemoteOverride::SetNewData()
{
    RemoteConfigSetter::RemoteDataSeted().Remove(listener_);
    listener_ = 0;
    // Any other stored value, -1 included, leaves the group and shield flags as they are.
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
    if (xPrefs::GetBool(kUseMidPopUpOverride, false))
        GamePrefs::SetCanShowInMidPW(xPrefs::GetBool(kMidPopUpOverride, false));
}

void TestingRemoteOverride::Register(engine::Registry& registry)
{
    registry.Component<TestingRemoteOverride>("TestingRemoteOverride").Method("SetNewData", &TestingRemoteOverride::SetNewData);
}

}

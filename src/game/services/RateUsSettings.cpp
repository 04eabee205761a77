/*
 * Decides from two level lists whether a rating step runs, and which one. CeckToShow hands the
 * caller's callback to the chosen step; when it returns false the callback has not been run and
 * the caller must carry on itself.
 */
#include "game/services/RateUsSettings.h"

#include <algorithm>

#include "game/Instance.h"
#include "game/persistence/GamePrefs.h"
#include "game/services/RateUsOwnPupUp.h"
#include "game/services/SdkFront.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {
constexpr const char* kRateUsSource = "RateUs";

bool ListsLevel(const std::vector<int>& levels, int level) { return std::find(levels.begin(), levels.end(), level) != levels.end(); }
}

RateUsSettings* RateUsSettings::Instance() { return InstanceOf<RateUsSettings>(); }

void RateUsSettings::Awake() { SetInstance(this); }

bool RateUsSettings::CeckToShow(std::function<void()> callAfterClose)
{
    const int level = GamePrefs::GetCurrentLevel();
    // This list comes first and is not subject to CanShow: a level in both lists gets the
    // publisher's prompt.
    if (ListsLevel(ShowedLevel, level)) {
        ShowRateUs(std::move(callAfterClose));
        return true;
    }
    // A listed level for which CanShow fails falls through to false, so no step begins.
    if (ListsLevel(ShowedLevelOwn, level) && CanShow()) {
        ShowRateUsOwn(std::move(callAfterClose));
        return true;
    }
    return false;
}

bool RateUsSettings::CanShow()
{
    return SdkFront::RateUsNeverShow() != 1 && SdkFront::IsInternetConnected() && SdkFront::IsRateUsAllowed(kRateUsSource);
}

// The game does not wait for the publisher's prompt to close.
void RateUsSettings::ShowRateUs(std::function<void()> callAfterClose)
{
    Calback = std::move(callAfterClose);
    SdkFront::ShowRateUs();
    // This runs before CeckToShow returns true, so a caller must have everything ready before it
    // asks.
    if (Calback)
        Calback();
}

// A pop-up that cannot be made ends the step at once: the win screen must still come.
void RateUsSettings::ShowRateUsOwn(std::function<void()> callAfterClose)
{
    Calback = std::move(callAfterClose);
    // An empty key skips the instantiation, and a template without the pop-up component counts as
    // a failure too.
    engine::GameObject* copy = OwnPupUp.Empty() ? nullptr : engine::Assets().Instantiate(OwnPupUp);
    RateUsOwnPupUp* popUp = copy ? copy->GetComponentInChildren<RateUsOwnPupUp>() : nullptr;
    if (!popUp) {
        if (Calback)
            Calback();
        return;
    }
    // The pop-up gets a copy and moves that one out when it closes; Calback here stays set.
    popUp->Set(Calback);
}

void RateUsSettings::Register(engine::Registry& registry)
{
    registry.Component<RateUsSettings>("RateUsSettings")
        .Field("ShowedLevel", &RateUsSettings::ShowedLevel)
        .Field("ShowedLevelOwn", &RateUsSettings::ShowedLevelOwn)
        .Field("OwnPupUp", &RateUsSettings::OwnPupUp);
}

}

/*
 * Shows or hides its own object according to the saved current level and the opening and closing
 * of offer screens. Start checks the level once, then subscribes to both notices; the closing
 * notice checks the level again before showing the object. The handlers run on an object that may
 * be inactive, so the subscriptions last until OnDestroy, not until deactivation.
 */
#include "game/settings/StartUITutorialDisable.h"

#include <algorithm>

#include "game/Instance.h"
#include "game/offers/PowerUpUIBase.h"
#include "game/persistence/GamePrefs.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

StartUITutorialDisable* StartUITutorialDisable::Instance() { return InstanceOf<StartUITutorialDisable>(); }

void StartUITutorialDisable::Awake() { SetInstance(this); }

void StartUITutorialDisable::Start()
{
    Check();
    opened_ = PowerUpUIBase::WasOpened().Add(*this, [this] { OpenedUI(); });
    closed_ = PowerUpUIBase::WasClosed().Add(*this, [this] { TrayToEnable(); });
}

void StartUITutorialDisable::OnDestroy()
{
    // The handlers capture this, so both ids are given back before the component goes.
    PowerUpUIBase::WasOpened().Remove(opened_);
    PowerUpUIBase::WasClosed().Remove(closed_);
}

void StartUITutorialDisable::Check()
{
    if (ExcludedHere())
        Disable();
}

void StartUITutorialDisable::OpenedUI() { Disable(); }

void StartUITutorialDisable::Disable() { Object().SetActive(false); }

void StartUITutorialDisable::TrayToEnable()
{
    // With DisableLevels {1, 2}, closing an offer on level 2 leaves the object hidden, while on
    // level 3 it returns.
    if (!ExcludedHere())
        Object().SetActive(true);
}

bool StartUITutorialDisable::ExcludedHere() const
{
    return std::find(DisableLevels.begin(), DisableLevels.end(), GamePrefs::GetCurrentLevel()) != DisableLevels.end();
}

void StartUITutorialDisable::Register(engine::Registry& registry)
{
    registry.Component<StartUITutorialDisable>("StartUITutorialDisable")
        .Field("DisableLevels", &StartUITutorialDisable::DisableLevels)
        .Method("Check", &StartUITutorialDisable::Check)
        .Method("OpenedUI", &StartUITutorialDisable::OpenedUI)
        .Method("Disable", &StartUITutorialDisable::Disable)
        .Method("TrayToEnable", &StartUITutorialDisable::TrayToEnable);
}

}

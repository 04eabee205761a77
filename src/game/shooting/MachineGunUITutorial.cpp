/*
 * Keeps at most one tutorial overlay registered: EnableUI requests it only when no instance
 * exists, and Awake records the one that was made.
 */
#include "game/shooting/MachineGunUITutorial.h"

#include "game/Instance.h"
#include "game/offers/AucsiliarUICaller.h"
#include "platform/core/Engine.h"
#include "platform/reflect/Registry.h"

namespace game {

MachineGunUITutorial* MachineGunUITutorial::Instance() { return InstanceOf<MachineGunUITutorial>(); }

void MachineGunUITutorial::Awake() { SetInstance(this); }

void MachineGunUITutorial::EnableUI()
{
    if (Instance())
        return;
    if (AucsiliarUICaller* caller = AucsiliarUICaller::Instance())
        caller->LoadMachineGunTutorial();
}

void MachineGunUITutorial::DisableUI()
{
    MachineGunUITutorial* overlay = Instance();
    if (!overlay)
        return;
    overlay->GetEngine().Destroy(overlay->Object());
    // Clearing the instance at once makes a second DisableUI harmless and lets EnableUI request a
    // fresh overlay before the old one is gone.
    SetInstance<MachineGunUITutorial>(nullptr);
}

void MachineGunUITutorial::Register(engine::Registry& registry) { registry.Component<MachineGunUITutorial>("MachineGunUITutorial"); }

}

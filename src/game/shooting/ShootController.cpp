/*
 * Holds the player's shooting modes and swaps the active one to suit a skin record.
 * SetActiveSyring looks up a mode by the record's shooting type, disables a current mode of
 * another type, then enables the chosen one and gives it the record to make its weapon from. Shots
 * come back through WasShooted, which raises WasShoted.
 */
#include "game/shooting/ShootController.h"

#include <algorithm>

#include "game/Instance.h"
#include "game/shooting/ShootLogic.h"
#include "game/shooting/SyringaSkinData.h"
#include "game/shooting/SyringeSkinSetter.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

ShootController* ShootController::Instance() { return InstanceOf<ShootController>(); }

void ShootController::Awake() { SetInstance(this); }

void ShootController::Start()
{
    if (SyringeSkinSetter* setter = SyringeSkinSetter::Instance())
        setter->Set(*this);
    // ShootingLogicMachineGun::Start reads this as its rest rotation when it sits on the same
    // object.
    StartRotation = GetTransform().LocalRotation();
}

bool ShootController::SetActiveSyring(const SyringaSkinData& skinData)
{
    const auto serves = [&skinData](const engine::Ref<ShootLogic>& logic) { return logic && logic->Type == skinData.Typeshooting; };
    // The first match wins, so of two modes with the same type the earlier in the list serves.
    // Empty references are passed over.
    const auto found = std::find_if(ShottingLogics.begin(), ShottingLogics.end(), serves);
    // A record no mode serves leaves the player armed with the mode in force.
    if (found == ShottingLogics.end()) {
        engine::Log::Error("No ShootingClass");
        return false;
    }
    if (ShootLogic* current = ActoalShooting.Get()) {
        if (current->Type == skinData.Typeshooting) {
            if (!current->IsActive)
                current->EnableShootMode();
            current->UpdateShootMode(skinData);
        } else {
            // The old mode gives up its weapon before the new one is enabled.
            current->DisableShootMode();
        }
    }
    ShootLogic& logic = **found;
    logic.EnableShootMode();
    ActoalShooting = &logic;
    logic.UpdateShootMode(skinData);
    return true;
}

void ShootController::WasShooted() { WasShoted.Invoke(); }

void ShootController::Register(engine::Registry& registry)
{
    registry.Component<ShootController>("ShootController")
        .Field("WasShoted", &ShootController::WasShoted)
        .Field("ShottingLogics", &ShootController::ShottingLogics)
        .Field("ActoalShooting", &ShootController::ActoalShooting)
        .Field("StartRotation", &ShootController::StartRotation)
        .Method("WasShooted", &ShootController::WasShooted);
}

}

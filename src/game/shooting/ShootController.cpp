#include "game/shooting/ShootController.h"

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
    StartRotation = GetTransform().LocalRotation();
}

bool ShootController::SetActiveSyring(const SyringaSkinData& skinData)
{
    if (ShootLogic* current = ActoalShooting.Get()) {
        if (current->Type == skinData.Typeshooting) {
            if (!current->IsActive)
                current->EnableShootMode();
            current->UpdateShootMode(skinData);
        } else {
            current->DisableShootMode();
        }
    }
    for (const engine::Ref<ShootLogic>& logic : ShottingLogics) {
        if (!logic || logic->Type != skinData.Typeshooting)
            continue;
        logic->EnableShootMode();
        ActoalShooting = logic;
        logic->UpdateShootMode(skinData);
        return true;
    }
    engine::Log::Error("No ShootingClass");
    return false;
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

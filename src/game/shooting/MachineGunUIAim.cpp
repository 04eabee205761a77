/*
 * Manages a single aim marker screen through static calls, so callers need no reference to it.
 * EnableUI asks the screen caller to load it, Awake registers the new instance, and the other
 * calls do nothing while none is registered.
 */
#include "game/shooting/MachineGunUIAim.h"

#include "game/Instance.h"
#include "game/offers/AucsiliarUICaller.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

MachineGunUIAim* MachineGunUIAim::Instance() { return InstanceOf<MachineGunUIAim>(); }

void MachineGunUIAim::Awake() { SetInstance(this); }

void MachineGunUIAim::EnableUI()
{
    if (Instance())
        return;
    if (AucsiliarUICaller* caller = AucsiliarUICaller::Instance())
        caller->LoadMachineGunUIAim();
}

void MachineGunUIAim::SetShootPosition(const glm::vec3& position)
{
    MachineGunUIAim* marker = Instance();
    if (!marker || !marker->Aim)
        return;
    marker->Aim->SetActive(true);
    // Only x and y are taken from the given point; the marker is kept at depth 0.
    marker->Aim->GetTransform().SetPosition(glm::vec3(position.x, position.y, 0.0f));
}

void MachineGunUIAim::DisableAim()
{
    if (MachineGunUIAim* marker = Instance(); marker && marker->Aim)
        marker->Aim->SetActive(false);
}

void MachineGunUIAim::DisableUI()
{
    MachineGunUIAim* marker = Instance();
    if (!marker)
        return;
    marker->GetEngine().Destroy(marker->Object());
    // Removal waits for the end of the frame, so the instance is cleared now; otherwise an
    // EnableUI in the same frame would find the dying screen and load nothing.
    SetInstance<MachineGunUIAim>(nullptr);
}

void MachineGunUIAim::Register(engine::Registry& registry)
{
    registry.Component<MachineGunUIAim>("MachineGunUIAim").Field("Aim", &MachineGunUIAim::Aim);
}

}

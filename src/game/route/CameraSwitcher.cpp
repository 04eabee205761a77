/*
 * Switches between the listed camera objects by index. SetCamera() walks the whole list, so
 * turning one camera on also turns the others off; empty entries are skipped.
 */
#include "game/route/CameraSwitcher.h"

#include "game/Instance.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

CameraSwitcher* CameraSwitcher::Instance() { return InstanceOf<CameraSwitcher>(); }

void CameraSwitcher::Awake() { SetInstance(this); }

void CameraSwitcher::SetCamera(int id)
{
    // Without this check an id of 3 with three cameras would match no index and switch all of them
    // off.
    if (id >= static_cast<int>(Cameras.size()))
        return;
    for (int i = 0; i < static_cast<int>(Cameras.size()); ++i)
        if (Cameras[static_cast<std::size_t>(i)])
            Cameras[static_cast<std::size_t>(i)]->SetActive(i == id);
}

void CameraSwitcher::Register(engine::Registry& registry)
{
    registry.Component<CameraSwitcher>("CameraSwitcher")
        .Field("Cameras", &CameraSwitcher::Cameras)
        .Method("SetCamera", &CameraSwitcher::SetCamera);
}

}

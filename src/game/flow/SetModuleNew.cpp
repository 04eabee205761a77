#include "game/flow/SetModuleNew.h"

#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"

namespace game {

// The engine has one interface input system, always current; what a scene can choose is that its
// handler object is live, so pointer input reaches the canvases under it.
void SetModuleNew::Start()
{
    if (CurentEvent)
        CurentEvent->SetActive(true);
}

void SetModuleNew::Register(engine::Registry& registry)
{
    registry.Component<SetModuleNew>("SetModuleNew").Field("CurentEvent", &SetModuleNew::CurentEvent);
}

}

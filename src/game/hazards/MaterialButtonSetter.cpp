/*
 * Swaps the first material of a mesh when a hit event fires. Start finds the event and subscribes
 * Set to it; Set is also registered by name, so it can run without any event.
 */
#include "game/hazards/MaterialButtonSetter.h"

#include "game/shooting/BulletDamageEvent.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void MaterialButtonSetter::Start()
{
    if (!EventSenter)
        EventSenter = GetComponent<BulletDamageEvent>();
    if (EventSenter)
        EventSenter->Ondamaged.AddListener(*this, [this] { Set(); });
}

void MaterialButtonSetter::Set()
{
    // Looked up on the first call, not in Start, so Set works even if it is called before Start.
    if (!mesh)
        mesh = GetComponent<engine::MeshRenderer>();
    if (mesh)
        mesh->SetSharedMaterial(0, newMaterial);
}

void MaterialButtonSetter::Register(engine::Registry& registry)
{
    registry.Component<MaterialButtonSetter>("MaterialButtonSetter")
        .Field("newMaterial", &MaterialButtonSetter::newMaterial)
        .Field("mesh", &MaterialButtonSetter::mesh)
        .Field("EventSenter", &MaterialButtonSetter::EventSenter)
        .Method("Set", &MaterialButtonSetter::Set);
}

}

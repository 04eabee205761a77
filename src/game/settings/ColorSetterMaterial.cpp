/*
 * Swaps the material on the meshes below this object, one renderer at a time through the
 * two-argument Set.
 */
#include "game/settings/ColorSetterMaterial.h"

#include "platform/core/GameObject.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void ColorSetterMaterial::Set(engine::Material* mat)
{
    for (engine::MeshRenderer* renderer : Object().GetComponentsInChildren<engine::MeshRenderer>(true))
        Set(mat, renderer);
}

void ColorSetterMaterial::Set(engine::Material* mat, engine::MeshRenderer* renderer)
{
    if (!renderer)
        renderer = GetComponent<engine::MeshRenderer>();
    // Only slot 0 changes: a mesh with three materials keeps those in slots 1 and 2.
    if (renderer)
        renderer->SetSharedMaterial(0, engine::Ref<engine::Material>(mat));
}

void ColorSetterMaterial::Register(engine::Registry& registry) { registry.Component<ColorSetterMaterial>("ColorSetterMaterial"); }

}

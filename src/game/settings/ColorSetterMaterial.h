#pragma once
#include "platform/core/Component.h"

namespace engine {
class Material;
class MeshRenderer;
class Registry;
}

namespace game {

// Marks a background house: a colour scheme gives every mesh under it the scheme's house material.
class ColorSetterMaterial : public engine::Component {
public:
    void Set(engine::Material* mat);
    // Without a renderer, the one on this object.
    void Set(engine::Material* mat, engine::MeshRenderer* renderer);

    static void Register(engine::Registry& registry);
};

}

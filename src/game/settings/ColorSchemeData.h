#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/reflect/DataAsset.h"
#include "platform/render/Gradient.h"
#include "platform/render/Material.h"

namespace engine {
class Registry;
}

namespace game {

// One material of a scheme and the main colour it takes.
struct MaterianChangRuntime {
    engine::Ref<engine::Material> mat;
    engine::Color newColor;
};

// A level's look: the sky behind the camera, the material of the background houses and new
// colours for shared materials (ground, road, platforms, scenery).
class ColorSchemeData : public engine::DataAsset {
public:
    engine::Gradient CameraGradient;
    engine::Ref<engine::Material> BGHouseMat;
    std::vector<MaterianChangRuntime> MaterialsRuntime;

    static void Register(engine::Registry& registry);
};

}

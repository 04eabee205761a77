#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
}

namespace game {

class ColorSchemeData;

// Puts a colour scheme on the whole scene: the houses' material, the sky behind every camera and
// the scheme's material colours (shared materials, so everything using them changes).
class ColorSchemeSetter : public engine::Component {
public:
    bool SetOnPlay = true;
    engine::Ref<ColorSchemeData> curentData;

    void Start() override;

    void Set();

    static void Register(engine::Registry& registry);
};

}

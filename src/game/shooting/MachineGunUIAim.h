#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// The machine gun's aim marker screen, made on demand by the scene's screen caller; the marker
// sits on the aimed screen point while the gun fires.
class MachineGunUIAim : public engine::Component {
public:
    static MachineGunUIAim* Instance();

    engine::Ref<engine::GameObject> Aim;

    void Awake() override;

    static void EnableUI();
    // position: a screen point in pixels.
    static void SetShootPosition(const glm::vec3& position);
    static void DisableAim();
    static void DisableUI();

    static void Register(engine::Registry& registry);
};

}

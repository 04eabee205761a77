#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace engine {
class Registry;
}

namespace game {

// A trap's push: armed, it pushes and hurts the first body reported in its sphere; on a wired event
// it pushes everything in the sphere, and can finish off the damage takers it found a second later.
class AddForceOnTriger : public engine::Component {
public:
    bool IsEnabled = false;
    // Impulse given to each body, in world axes.
    glm::vec3 force{0.0f};
    bool KillDamagiable = false;

    void OnTriggerStay(engine::Collider& other) override;

    void Enable() { IsEnabled = true; }
    void Add();
    void SimpleAdd();
    void Kill();

    static void Register(engine::Registry& registry);

private:
    std::vector<engine::Collider*> AreaPush();
    engine::Sequence PushThenKill();
};

}

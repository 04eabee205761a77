#pragma once

namespace engine {
class GameObject;
class MeshRenderer;
}

namespace game {

// The swelling shared by the barrel and the inflatable, and how their effects are set off.
class PropSwelling {
public:
    // One frame of the shown health draining towards the true one, swelling blend shape 0;
    // true once the shown health has reached zero.
    static bool Drain(float& shown, float actual, float maxHealth, float speed, engine::MeshRenderer* mesh);
    // Shows an effect and frees it from its prop, so it outlives the prop's removal.
    static void SetOff(engine::GameObject* effect);
};

}

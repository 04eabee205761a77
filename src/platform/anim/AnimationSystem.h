#pragma once
#include <vector>

#include "platform/core/Engine.h"

namespace engine {

class Animator;

// Steps every enabled Animator once a frame, after LateUpdate and the tweens.
class AnimationSystem : public EngineSystem {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void LateFrame() override;

private:
    std::vector<Ref<Animator>> animators_;
};

}

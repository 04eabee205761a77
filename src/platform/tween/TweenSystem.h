#pragma once
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/Tween.h"

namespace engine {

// Runs every tween once a frame after LateUpdate, on game or real time.
class TweenSystem : public EngineSystem {
public:
    explicit TweenSystem(Engine& engine) : engine_(engine) {}

    // The current engine's tween system (added on first use when not installed).
    static TweenSystem& Current();

    void Add(const TweenHandle& tween);
    void LateFrame() override;
    // Tweens with neither a target nor a link end with the scene: their callbacks would reach into it.
    void BeforeSceneUnload() override;

    // Kills the tweens aimed at this object (a transform's object, a graphic, a group); returns how many.
    int Kill(const Object& target, bool complete = false);
    void KillAll(bool complete = false);
    int ActiveCount() const;

private:
    Engine& engine_;
    std::vector<TweenHandle> tweens_;
};

}

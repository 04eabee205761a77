#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// Placed in a level: drives the progress bar by the rider's distance to a finish point instead of
// the position along the route.
class FilbarInGameHelper : public engine::Component {
public:
    engine::Ref<engine::GameObject> FinishPoint;

    void Start() override;
    void Update() override;

    static void Register(engine::Registry& registry);

private:
    // Distance from the route mover to the finish point; negative without either.
    float DistanceToFinish() const;

    bool wasSeted = false;
    float StartDistance = 0.0f;
};

}

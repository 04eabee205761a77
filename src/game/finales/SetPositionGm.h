#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Transform;
}

namespace game {

class FinishDamagiable;

// Shows a fill-up target's level as a place between two points (a rising liquid surface).
class SetPositionGm : public engine::Component {
public:
    engine::Ref<FinishDamagiable> Finish;
    engine::Ref<engine::Transform> StartPoint;
    engine::Ref<engine::Transform> FinishPoint;

    void Update() override;

    static void Register(engine::Registry& registry);
};

}

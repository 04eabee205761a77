#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Registry;
class Transform;
}

namespace game {

// Lines an object up with the surface behind two probe anchors, so a stuck prop sits flush.
class DildoRotationSetter : public engine::Component {
public:
    engine::Ref<engine::Transform> FirstPoint;
    engine::Ref<engine::Transform> SecondPoint;

    void Update() override;

    static void Register(engine::Registry& registry);
};

}

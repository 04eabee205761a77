#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Registry;
}

namespace game {

// A level's hint object that goes away when play starts.
class SetTutorialSpecialObject : public engine::Component {
public:
    engine::Ref<engine::GameObject> Object;

    void Start() override;

    void Unset();

    static void Register(engine::Registry& registry);
};

}

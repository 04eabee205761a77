#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/reflect/DataAsset.h"

namespace engine {
class GameObject;
class Registry;
class Transform;
}

namespace game {

// A first level's aiming hint: a marker hung on the head of the first enemy the ride stops for,
// there until play starts.
class SetTutorialEnemy : public engine::Component {
public:
    engine::TemplateKey Prefab;
    glm::vec3 Padding{0.0f};
    bool NeedToSet = true;
    engine::Ref<engine::GameObject> CreatedPrefab;

    void Start() override;

    void Set(engine::Transform& transf);
    void Unset();

    static void Register(engine::Registry& registry);
};

}

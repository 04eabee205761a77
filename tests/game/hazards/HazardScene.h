#pragma once
#include <string>

#include "../enemies/HumanoidFixture.h"
#include "../shooting/ShootingScene.h"
#include "game/hud/HeadshootCounter.h"
#include "platform/physics/SphereCollider.h"

namespace hazard_test {

// Darts in these scenes fly along +z.
inline const glm::vec3 kAhead(0, 0, 1);

// The shipped content and layers, no rig: props and darts placed by hand, bonus kills counted.
struct Scene : shooting_test::Scene {
    Scene() : shooting_test::Scene(false)
    {
        game::HeadshootCounter::WasBonusNumberChanged().Add([this](int, glm::vec3) { ++bonuses; });
    }

    // A humanoid whose every part has a hit volume on the hit-volume layer, standing at a point.
    testing_support::Humanoid& Enemy(const glm::vec3& at)
    {
        engine::GameObject& root = engine.CreateObject("Enemy");
        root.GetTransform().SetPosition(at);
        enemies.push_back(std::make_unique<testing_support::Humanoid>(engine, &root));
        for (auto& [type, zone] : enemies.back()->zones) {
            zone->Object().SetLayer(engine::Physics::NameToLayer("NoCollision"));
            zone->Object().AddComponent<engine::SphereCollider>().Radius = 0.2f;
        }
        return *enemies.back();
    }

    // A template of the shipped content placed at a point.
    template <class T>
    T& Place(const std::string& key, const glm::vec3& at)
    {
        engine::GameObject* copy = assets->Instantiate(key);
        copy->GetTransform().SetPosition(at);
        return *copy->GetComponentInChildren<T>();
    }

    int bonuses = 0;
    std::vector<std::unique_ptr<testing_support::Humanoid>> enemies;
};

}

#pragma once
#include "game/enemies/Enemy.h"
#include "game/shooting/ShootingScene.h"
#include "platform/core/GameObject.h"

namespace enemies_test {

// The shipped Grunt standing on a floor 6 m in front of the player, as in an arena.
inline game::Enemy& GruntOnFloor(shooting_test::Scene& scene)
{
    scene.Block("Floor", {0.0f, -0.5f, 6.0f}, {20.0f, 1.0f, 20.0f});
    engine::GameObject& spot = scene.engine.CreateObject("Spot");
    spot.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    return *scene.assets->Instantiate("enemies/Grunt", &spot.GetTransform())->GetComponent<game::Enemy>();
}

}

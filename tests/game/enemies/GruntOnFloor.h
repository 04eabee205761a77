#pragma once
#include <gtest/gtest.h>

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/Enemy.h"
#include "game/shooting/ShootingScene.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace enemies_test {

// The shipped Grunt standing on a floor 6 m in front of the player, as in an arena.
inline game::Enemy& GruntOnFloor(shooting_test::Scene& scene)
{
    scene.Block("Floor", {0.0f, -0.5f, 6.0f}, {20.0f, 1.0f, 20.0f});
    engine::GameObject& spot = scene.engine.CreateObject("Spot");
    spot.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    return *scene.assets->Instantiate("enemies/Grunt", &spot.GetTransform())->GetComponent<game::Enemy>();
}

// Expects every part of a dead enemy still shown (not burst away) to lie on the ground; their count.
inline int ExpectShownPartsDown(game::Enemy& enemy)
{
    int shown = 0;
    for (game::CharacterPartController* part : enemy.Object().GetComponentsInChildren<game::CharacterPartController>()) {
        const engine::MeshRenderer* renderer = part->GetComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->Enabled() || !part->Object().ActiveInHierarchy())
            continue;
        ++shown;
        EXPECT_LT(part->GetTransform().Position().y, 0.8f) << part->Object().Name() << " floats";
    }
    return shown;
}

}

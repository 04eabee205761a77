/*
 * Gives the shooting tests a running engine with the shipped content and, if wanted, the player's
 * shooter rig. Tests press fingers through the input model or launch darts directly, then advance
 * frames and look at the outcome. Shots raised by the controller are counted in throws.
 */
#pragma once
#include <string>
#include <vector>

#include "game/shooting/Bulet.h"
#include "game/shooting/ShootController.h"
#include "game/shooting/ShootLogicSimple.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "support/TestEngine.h"

namespace shooting_test {

// The shipped content with the player's hands rig in the scene, driven through the input model.
struct Scene : testing_support::TestEngine {
    // With withRig false the rig, mode, controller and camera stay null, so Waiting and ThrowFrom
    // must not be called on such a scene.
    explicit Scene(bool withRig = true) : TestEngine(POPSHOT_CONTENT_DIR)
    {
        std::vector<engine::ContentError> errors;
        assets->LoadLayers(errors);
        if (!withRig)
            return;
        rig = assets->Instantiate("shooting/PlayerShooter");
        mode = rig->GetComponentInChildren<game::ShootLogicSimple>();
        controller = rig->GetComponentInChildren<game::ShootController>();
        camera = rig->GetComponentInChildren<engine::Camera>();
        // The listener captures this, so the scene has to stay at one address while the controller
        // can raise the event.
        controller->WasShoted.AddListener([this] { ++throws; });
        Frames(1);
    }

    game::Bulet* Waiting() const { return mode->CurentBullet.Get(); }
    glm::vec2 Centre() { return engine.GetInput().Screen() * 0.5f; }

    // A press and release of one finger, each held for a few frames.
    void Tap(glm::vec2 at, int fingerId = 0)
    {
        engine.GetInput().PressFinger(fingerId, at);
        Frames(3);
        engine.GetInput().ReleaseFinger(fingerId);
        Frames(2);
    }

    // Runs until the waiting dart leaves the hand; that dart, or null when none left within a second.
    game::Bulet* ThrowFrom(glm::vec2 at)
    {
        game::Bulet* dart = Waiting();
        if (!dart)
            return nullptr;
        // The dart may be destroyed while frames run; the reference then turns false, where the
        // raw pointer would dangle.
        engine::Ref<game::Bulet> watched(dart);
        engine.GetInput().PressFinger(0, at);
        // A dart in the hand has a parent and one in flight has none, so losing the parent marks
        // the throw. The finger stays down until then, or for at most 60 frames.
        for (int frame = 0; frame < 60 && watched && watched->GetTransform().Parent(); ++frame)
            Frames(1);
        engine.GetInput().ReleaseFinger(0);
        Frames(1);
        return watched && !watched->GetTransform().Parent() ? watched.Get() : nullptr;
    }

    void Steps(int count)
    {
        // Waits on the clock's own count because a frame need not run exactly one fixed step. The
        // loop may pass the target, and it doesn't end if the clock stops stepping.
        const std::int64_t target = engine.GetClock().fixedStepCount + count;
        while (engine.GetClock().fixedStepCount < target)
            Frames(1);
    }

    engine::GameObject& Block(const std::string& name, const glm::vec3& at, const glm::vec3& size,
                              const std::string& layer = "Default")
    {
        engine::GameObject& block = engine.CreateObject(name);
        block.SetLayer(engine::Physics::NameToLayer(layer));
        block.GetTransform().SetPosition(at);
        block.AddComponent<engine::BoxCollider>().Size = size;
        return block;
    }

    // A dart of the shipped template launched from a point along a direction.
    game::Bulet& Launch(const glm::vec3& from, const glm::vec3& direction, const std::string& key = "shooting/darts/Syringe")
    {
        engine::GameObject* copy = assets->Instantiate(key);
        game::Bulet& dart = *copy->GetComponent<game::Bulet>();
        // The dart's forward axis points against its flight, hence the negated direction.
        dart.GetTransform().SetPositionAndRotation(from, engine::LookRotation(-direction));
        // The direction has to be in place before Flay() starts the flight.
        dart.FlayDirection = direction;
        dart.Flay();
        return dart;
    }

    engine::GameObject* rig = nullptr;
    game::ShootLogicSimple* mode = nullptr;
    game::ShootController* controller = nullptr;
    engine::Camera* camera = nullptr;
    int throws = 0;
};

}

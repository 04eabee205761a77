/*
 * Builds physics scenes in code and records the hooks that objects receive, for use by the physics
 * tests. Scene creates objects in its engine and hands back references to them; a HookLog added to
 * such an object collects its hooks in the order they come while the scene runs.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestEngine.h"

namespace physics_test {

using namespace engine;

// A headless engine with small builders for physics scenes.
struct Scene : testing_support::TestEngine {
    using TestEngine::TestEngine;

    PhysicsWorld& World() { return *engine.GetSystem<PhysicsWorld>(); }

    // At the default size and place the top is at y 0, since half of the 1 m thickness equals the
    // 0.5 m offset. It gets no Rigidbody, so it stays still.
    GameObject& Ground(const glm::vec3& size = {20.0f, 1.0f, 20.0f}, const glm::vec3& at = {0.0f, -0.5f, 0.0f})
    {
        GameObject& ground = engine.CreateObject("Ground");
        ground.GetTransform().SetPosition(at);
        ground.AddComponent<BoxCollider>().Size = size;
        return ground;
    }

    GameObject& Ball(const std::string& name, const glm::vec3& at, float radius = 0.5f, bool kinematic = false)
    {
        GameObject& ball = engine.CreateObject(name);
        ball.GetTransform().SetPosition(at);
        ball.AddComponent<SphereCollider>().Radius = radius;
        ball.AddComponent<Rigidbody>().IsKinematic = kinematic;
        return ball;
    }

    GameObject& Block(const std::string& name, const glm::vec3& at, const glm::vec3& size, int layer = 0)
    {
        GameObject& block = engine.CreateObject(name);
        block.SetLayer(layer);
        block.GetTransform().SetPosition(at);
        block.AddComponent<BoxCollider>().Size = size;
        return block;
    }

    void Steps(int count)
    {
        // Counts physics steps, not frames: a frame may take none or several, so the run can end a
        // little past the target.
        const std::int64_t target = engine.GetClock().fixedStepCount + count;
        while (engine.GetClock().fixedStepCount < target)
            Frames(1);
    }
};

// Writes down every contact and trigger hook its object hears.
class HookLog : public Component {
public:
    struct Entry {
        std::string Hook;
        std::string Other;
        // A copy, but the pointers in it are only good while their objects live; the name above is
        // kept as text. Trigger hooks leave this at its defaults.
        Collision Contact;
    };
    std::vector<Entry> Entries;

    void OnCollisionEnter(const Collision& collision) override { Entries.push_back({"Enter", collision.OtherObject->Name(), collision}); }
    void OnCollisionExit(const Collision& collision) override { Entries.push_back({"Exit", collision.OtherObject->Name(), collision}); }
    void OnTriggerEnter(Collider& other) override { Entries.push_back({"TriggerEnter", other.Object().Name(), {}}); }
    void OnTriggerStay(Collider& other) override { Entries.push_back({"TriggerStay", other.Object().Name(), {}}); }
    void OnTriggerExit(Collider& other) override { Entries.push_back({"TriggerExit", other.Object().Name(), {}}); }

    // Names must match exactly, so "Enter" doesn't count "TriggerEnter".
    int Count(const std::string& hook) const
    {
        int count = 0;
        for (const Entry& entry : Entries)
            count += entry.Hook == hook;
        return count;
    }
    // Null if the hook was never heard. The pointer may go stale when another entry is added.
    const Entry* First(const std::string& hook) const
    {
        for (const Entry& entry : Entries)
            if (entry.Hook == hook)
                return &entry;
        return nullptr;
    }
};

}

/*
 * Gives game code static access to the current engine's physics world. Each call looks the world
 * up anew and, when there is none, returns an empty or default result or does nothing.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                      RaycastHit& hit, bool hitTriggers)
{
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->Raycast(origin, direction, maxDistance, mask, hit, hitTriggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance, LayerMask mask)
{
    // The arguments change places here: this overload takes the hit before the distance and always
    // includes triggers.
    return Raycast(origin, direction, maxDistance, mask, hit, true);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            LayerMask mask, bool hitTriggers)
{
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->RaycastAll(origin, direction, maxDistance, mask, hitTriggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask, bool hitTriggers)
{
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->OverlapSphere(center, radius, mask, hitTriggers) : std::vector<Collider*>{};
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore)
{
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->IgnoreCollision(a, b, ignore);
}

glm::vec3 Physics::Gravity()
{
    PhysicsWorld* world = PhysicsWorld::Current();
    // Without a world this gives the same value a new world starts with.
    return world ? world->Gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const glm::vec3& gravity)
{
    if (PhysicsWorld* world = PhysicsWorld::Current())
        world->SetGravity(gravity);
}

LayerMask Physics::GetMask(std::initializer_list<std::string> layerNames)
{
    LayerMask mask = 0;
    // An unknown name gives -1, which MaskOf turns into 0. Names on layers 3 and 5 give 8 | 32 =
    // 40.
    for (const std::string& name : layerNames)
        mask |= MaskOf(NameToLayer(name));
    return mask;
}

int Physics::NameToLayer(const std::string& name)
{
    if (!Engine::HasCurrent())
        return -1;
    // A name missing from the layer table gives the same -1 as a missing engine.
    return Engine::Current().Layers().Find(name).value_or(-1);
}

}

/*
 * Replaces a dart that reaches the gate with copies of it, one for each marker that is set, and
 * then destroys both the dart and the gate. Hited ignores calls once the gate is used; GoSplit
 * does the copying and marks it used.
 */
#include "game/shooting/MultiplerBullet.h"

#include "game/shooting/Bulet.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Registry.h"

namespace game {

void MultiplerBullet::Hited(Bulet& bulet)
{
    if (Ussed_)
        return;
    // The split must come first, because it clones the dart's object, which is destroyed on the
    // next line.
    GoSplit(bulet);
    GetEngine().Destroy(bulet.Object());
    GetEngine().Destroy(Object());
}

void MultiplerBullet::GoSplit(Bulet& bulet)
{
    Ussed_ = true;
    const glm::vec3 start = StartPoint ? StartPoint->Position() : GetTransform().Position();
    std::vector<engine::Collider*> colliders;
    for (const engine::Ref<engine::Transform>& marker : NewFlayDirections) {
        if (!marker)
            continue;
        engine::GameObject* copy = engine::Assets().Clone(bulet.Object());
        Bulet* dart = copy ? copy->GetComponent<Bulet>() : nullptr;
        if (!dart)
            continue;
        const glm::vec3 direction = marker->Forward();
        // LookRotation is given the opposite of the flight direction, as in
        // ShootLogicSimple::BulletGoFlay.
        dart->GetTransform().SetPositionAndRotation(start, engine::LookRotation(-direction));
        dart->FlayDirection = direction;
        dart->Flay();
        if (engine::Collider* collider = copy->GetComponent<engine::Collider>())
            colliders.push_back(collider);
    }
    // The copies start at the same point, so without this they could collide with each other at
    // launch.
    for (engine::Collider* a : colliders)
        for (engine::Collider* b : colliders)
            engine::Physics::IgnoreCollision(*a, *b);
}

void MultiplerBullet::Register(engine::Registry& registry)
{
    registry.Component<MultiplerBullet>("MultiplerBullet")
        .Field("NewFlayDirections", &MultiplerBullet::NewFlayDirections)
        .Field("StartPoint", &MultiplerBullet::StartPoint);
}

}

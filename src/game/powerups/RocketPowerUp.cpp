/*
 * When a fuse runs out, the dart hands its settings to the strike group, switches the group on and
 * cuts it loose. From then on the two objects have separate lifetimes.
 */
#include "game/powerups/RocketPowerUp.h"

#include "game/powerups/RocketExplousionObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

constexpr float kStrikeGroupSeconds = 5.0f;
constexpr float kRocketDartSeconds = 7.0f;

}

void RocketPowerUp::Babum()
{
    // The second fuse can still call this after the first, when the strike has already been
    // released.
    if (Exploded)
        return;
    Exploded = true;
    if (engine::GameObject* strike = RocketPlayable.Get()) {
        // Only the explosion objects active now take this dart's settings; the others keep their own.
        for (RocketExplousionObject* rocket : strike->GetComponentsInChildren<RocketExplousionObject>()) {
            rocket->DamageDeal = DamageDeal;
            rocket->AddingForce = AddingForce();
            rocket->Radius = Radius;
        }
        strike->SetActive(true);
        // Once detached, the strike no longer moves or disappears with the dart.
        strike->GetTransform().SetParent(nullptr, true);
        // This is the identity rotation (glm takes w first), so the dart's angle does not tilt the
        // strike.
        strike->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        GetEngine().Destroy(*strike, kStrikeGroupSeconds);
    }
    // Runs even when no strike group is set, so the dart is still removed.
    GetEngine().Destroy(Object(), kRocketDartSeconds);
}

void RocketPowerUp::Register(engine::Registry& registry)
{
    registry.Component<RocketPowerUp>("RocketPowerUp").Inherits<FusedPowerUp>().Field("RocketPlayable", &RocketPowerUp::RocketPlayable);
}

}

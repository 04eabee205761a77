/*
 * Breaks a shield along two paths, both allowed only by DestroyOnShoot. A dart goes through Damage
 * to SetDead, which frees the pieces and destroys the shield at once. DamageSimple runs a timed
 * chain instead: SetDeadLate after 0.1 s shows the pieces, and ResetPosition 0.2 s later destroys
 * the shield, with the pieces following one second after that.
 */
#include "game/hazards/Armor.h"

#include "game/shooting/Bulet.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {
namespace {

constexpr float kShieldBreakDelay = 0.1f;
constexpr float kShieldPiecesSettle = 0.2f;
constexpr float kShieldPiecesSeconds = 1.0f;

}

// The dart stops hurting; the physical contact decides where it goes from here.
void Armor::Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point)
{
    bulet.CanDamage = false;
    if (DestroyOnShoot)
        SetDead();
}

// The amount is not looked at: any call breaks a breakable shield.
void Armor::DamageSimple(float amount)
{
    if (DestroyOnShoot)
        Invoke("SetDeadLate", kShieldBreakDelay);
}

// Callers must have checked that EnablePart is set.
void Armor::PlacePieces()
{
    EnablePart->SetActive(true);
    EnablePart->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
}

void Armor::SetDead()
{
    if (EnablePart) {
        // Detached first, since pieces still under the shield would be destroyed along with it.
        EnablePart->GetTransform().SetParent(nullptr, true);
        PlacePieces();
    }
    GetEngine().Destroy(Object());
}

void Armor::SetDeadLate()
{
    if (EnablePart)
        PlacePieces();
    Invoke("ResetPosition", kShieldPiecesSettle);
}

void Armor::ResetPosition()
{
    if (EnablePart) {
        // Moved beside the shield, under its parent, so they outlive it; the pose is then set
        // again in case the shield has moved since SetDeadLate.
        EnablePart->GetTransform().SetParent(GetTransform().Parent(), true);
        EnablePart->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
        GetEngine().Destroy(*EnablePart, kShieldPiecesSeconds);
    }
    GetEngine().Destroy(Object());
}

void Armor::Register(engine::Registry& registry)
{
    registry.Component<Armor>("Armor")
        .Field("DestroyOnShoot", &Armor::DestroyOnShoot)
        .Field("EnablePart", &Armor::EnablePart)
        .Method("SetDead", &Armor::SetDead)
        .Method("SetDeadLate", &Armor::SetDeadLate)
        .Method("ResetPosition", &Armor::ResetPosition);
}

}

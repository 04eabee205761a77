/*
 * Inflates a piggy bank over time and pays out once when it is full. A dart or Animate only raises
 * the isHided_ flag; Update then grows the blend shape each frame and calls GoExplode at the
 * limit. GoExplode can also be called directly, skipping the inflation, and Exploded keeps the
 * payout to a single time.
 */
#include "game/hazards/PiggyCoinBonus.h"

#include "game/flow/InGameMoneyHelper.h"
#include "game/hud/KillCoinsFlight.h"
#include "game/shooting/Bulet.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

constexpr int kPiggyInflationShape = 2;
constexpr float kPiggyFull = 100.0f;
constexpr float kPiggyLabelSeconds = 8.0f;

}

void PiggyCoinBonus::Update()
{
    if (Exploded || !isHided_)
        return;
    // At the default SpeedInflare of 2 a second, going from 0 to 100 takes 50 seconds. Further
    // darts do not speed it up.
    curentInflareValue_ += SpeedInflare * engine::Time::DeltaTime();
    if (Mesh)
        Mesh->SetBlendShapeWeight(kPiggyInflationShape, curentInflareValue_);
    if (curentInflareValue_ >= kPiggyFull)
        GoExplode();
}

void PiggyCoinBonus::Damage(Bulet& bulet, const glm::vec3& ImpactForce, const glm::vec3& point)
{
    bulet.GetTransform().SetParent(&GetTransform(), true);
    bulet.DisableBulletFisics();
    // A dart after the burst sets this again, but Update checks Exploded first, so nothing
    // restarts.
    isHided_ = true;
}

void PiggyCoinBonus::GoExplode()
{
    if (Exploded)
        return;
    isHided_ = false;
    Exploded = true;
    ObjectiveFinish();
    if (Particles)
        Particles->SetActive(true);
    if (Text)
        Text->SetActive(true);
    // Only the mesh's object is switched off; the label has its own timed removal below.
    if (Mesh)
        Mesh->Object().SetActive(false);
    InGameMoneyHelper::KillPigg(GetedMoney);
    KillCoinsFlight::FlyFrom(GetTransform().Position());
    if (Text)
        GetEngine().Destroy(*Text, kPiggyLabelSeconds);
}

void PiggyCoinBonus::Register(engine::Registry& registry)
{
    registry.Component<PiggyCoinBonus>("PiggyCoinBonus")
        .Inherits<IObjective>()
        .Field("SpeedInflare", &PiggyCoinBonus::SpeedInflare)
        .Field("Exploded", &PiggyCoinBonus::Exploded)
        .Field("Mesh", &PiggyCoinBonus::Mesh)
        .Field("Particles", &PiggyCoinBonus::Particles)
        .Field("Text", &PiggyCoinBonus::Text)
        .Field("GetedMoney", &PiggyCoinBonus::GetedMoney)
        .Method("Animate", &PiggyCoinBonus::Animate)
        .Method("GoExplode", &PiggyCoinBonus::GoExplode);
}

}

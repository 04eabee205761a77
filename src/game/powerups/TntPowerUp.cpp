#include "game/powerups/TntPowerUp.h"

#include "game/hazards/Blast.h"
#include "game/hazards/PropSwelling.h"
#include "game/hud/FeedbackText.h"
#include "game/shooting/Bulet.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/reflect/Registry.h"

namespace game {

void TntPowerUp::Awake()
{
    curentBullet_ = GetComponent<Bulet>();
    if (!curentBullet_)
        return;
    curentBullet_->OnFlay.AddListener(*this, [this] { EnableFlayTimer(BabumTimeNotEntered); });
    curentBullet_->OnInject.AddListener(*this, [this] { EnableFlayTimer(BabumTimeEntered); });
}

void TntPowerUp::Babum()
{
    if (Exploded)
        return;
    Exploded = true;
    Blast::Explode(GetTransform().Position(), {Radius, addingForce_, true, DamageDeal});
    if (FeedbackTextInformation)
        if (FeedbackText* feedback = FeedbackText::Instance())
            feedback->PlayBabum();
    PropSwelling::SetOff(Particles.Get());
    GetEngine().Destroy(Object());
}

void TntPowerUp::Register(engine::Registry& registry)
{
    registry.Component<TntPowerUp>("TntPowerUp")
        .Field("DamageDeal", &TntPowerUp::DamageDeal)
        .Field("AddingForce", &TntPowerUp::addingForce_)
        .Field("Radius", &TntPowerUp::Radius)
        .Field("Exploded", &TntPowerUp::Exploded)
        .Field("Particles", &TntPowerUp::Particles)
        .Field("BabumTimeEntered", &TntPowerUp::BabumTimeEntered)
        .Field("BabumTimeNotEntered", &TntPowerUp::BabumTimeNotEntered)
        .Field("FeedbackTextInformation", &TntPowerUp::FeedbackTextInformation)
        .Method("Babum", &TntPowerUp::Babum)
        .Method("EnableFlayTimer", &TntPowerUp::EnableFlayTimer);
}

}

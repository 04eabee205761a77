#include "game/enemies/DamagiablePart.h"

#include "game/enemies/CharacterPartController.h"
#include "platform/reflect/Registry.h"

namespace game {

void DamagiablePart::DamageSimple(float amount)
{
    if (chars)
        chars->Damage(amount);
}

void DamagiablePart::DisableFisicPart()
{
    Object().SetActive(false);
}

bool DamagiablePart::SeverBone()
{
    return false;
}

void DamagiablePart::Register(engine::Registry& registry)
{
    registry.Component<DamagiablePart>("DamagiablePart")
        .Field("chars", &DamagiablePart::chars)
        .Field("ForceCoeficent", &DamagiablePart::ForceCoeficent)
        .Field("UdarSize", &DamagiablePart::udarSize_)
        .Method("DamageSimple", &DamagiablePart::DamageSimple)
        .Method("DisableFisicPart", &DamagiablePart::DisableFisicPart);
}

}

/*
 * Copies the AbTestingBase shield flag into an Armor once, at Start; a later change of the flag
 * does not reach that shield.
 */
#include "game/hazards/ShieldSetter.h"

#include "game/hazards/Armor.h"
#include "game/services/AbTestingBase.h"
#include "platform/reflect/Registry.h"

namespace game {

void ShieldSetter::Start()
{
    if (!armor)
        armor = GetComponent<Armor>();
    if (armor)
        armor->DestroyOnShoot = AbTestingBase::ShieldCanDestroy();
}

void ShieldSetter::Register(engine::Registry& registry)
{
    registry.Component<ShieldSetter>("ShieldSetter").Field("armor", &ShieldSetter::armor);
}

}

/*
 * Two parameterless methods, registered by name so they can be called from outside the code, write
 * true or false through GamePrefs; the component keeps no state.
 */
#include "game/hazards/TestMoveShield.h"

#include "game/persistence/GamePrefs.h"
#include "platform/reflect/Registry.h"

namespace game {

void TestMoveShield::SetMove() { GamePrefs::SetCanMoveShield(true); }

void TestMoveShield::DisableMove() { GamePrefs::SetCanMoveShield(false); }

void TestMoveShield::Register(engine::Registry& registry)
{
    registry.Component<TestMoveShield>("TestMoveShield")
        .Method("SetMove", &TestMoveShield::SetMove)
        .Method("DisableMove", &TestMoveShield::DisableMove);
}

}

#include "game/enemies/RegisterEnemies.h"

#include "game/enemies/BodyPartType.h"
#include "game/enemies/CharacterPartController.h"
#include "game/enemies/DamagiablePart.h"
#include "game/enemies/EnemyPartController.h"
#include "game/enemies/EnemyPartControllerBase.h"
#include "game/enemies/EnemyPartVisualBase.h"

namespace game {

// Bases first: derived types copy their fields.
void RegisterEnemies(engine::Registry& registry)
{
    RegisterBodyPartType(registry);
    EnemyPartVisualBase::Register(registry);
    DamagiablePart::Register(registry);
    CharacterPartController::Register(registry);
    EnemyPartControllerBase::Register(registry);
    EnemyPartController::Register(registry);
}

}

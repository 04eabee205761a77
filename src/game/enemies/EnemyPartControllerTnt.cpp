/*
 * Links the parts of one enemy so that the first to burst kills it whole. Set listens to each
 * part's WillDied and hands out the shared swelling rate; DeadCharacter then runs the base death
 * and pops the loose pieces and the part visuals.
 */
#include "game/enemies/EnemyPartControllerTnt.h"

#include "game/enemies/CharacterPartController.h"
#include "game/enemies/EnemyPartVisualBase.h"
#include "game/enemies/EnimyDeadparts.h"
#include "platform/reflect/Registry.h"

namespace game {

void EnemyPartControllerTnt::Set()
{
    for (const engine::Ref<CharacterPartController>& part : Parts) {
        if (!part)
            continue;
        part->WillDied.AddListener(*this, [this] { DeadCharacter(); });
        part->SetInflareSpeed(SpeedInfalreRe);
    }
}

void EnemyPartControllerTnt::DeadCharacter()
{
    // The first burst clears Alive in the base call, so WillDied from further parts ends here.
    if (!Alive)
        return;
    EnemyPartControllerBase::DeadCharacter();
    for (const engine::Ref<EnimyDeadparts>& piece : Particles)
        if (piece)
            piece->Dead();
    // Only the visuals are burst; the parts themselves get no call from here.
    for (const engine::Ref<CharacterPartController>& part : Parts)
        if (part && part->VisualEfect)
            part->VisualEfect->Dead();
}

void EnemyPartControllerTnt::Register(engine::Registry& registry)
{
    registry.Component<EnemyPartControllerTnt>("EnemyPartControllerTnt")
        .Inherits<EnemyPartControllerBase>()
        .Field("Parts", &EnemyPartControllerTnt::Parts)
        .Field("Particles", &EnemyPartControllerTnt::Particles)
        .Field("SpeedInfalreRe", &EnemyPartControllerTnt::SpeedInfalreRe)
        .Method("Set", &EnemyPartControllerTnt::Set);
}

}

#include "game/enemies/SimpleSetter.h"

#include <cmath>

#include "game/enemies/EnemyPartVisualInflare.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void SimpleSetter::Set()
{
    // A private copy, so the tint affects this mesh alone.
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        mat = renderer->GetMaterial(0);
    tinted_ = nullptr;
    if (!enemypart)
        enemypart = GetComponent<EnemyPartVisualInflare>();
}

void SimpleSetter::FixedUpdate()
{
    if (!mat || !enemypart || enemypart->MaxInflare == 0.0f)
        return;
    const float change = std::abs(enemypart->NeededValueInflare / enemypart->MaxInflare);
    // Most parts never swell: the tint is written when it moves, not every step.
    if (mat.Get() == tinted_ && change == written_)
        return;
    tinted_ = mat.Get();
    written_ = change;
    mat->SetFloat("_Change", change);
}

void SimpleSetter::Register(engine::Registry& registry)
{
    registry.Component<SimpleSetter>("SimpleSetter")
        .Field("enemypart", &SimpleSetter::enemypart)
        .Field("mat", &SimpleSetter::mat)
        .Method("Set", &SimpleSetter::Set);
}

}

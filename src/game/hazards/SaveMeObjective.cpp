/*
 * Waits for an arena's WasFinished event and then plays the win animation and changes the sign.
 * With no arena set nothing is subscribed, and SetWined runs only when called directly or by its
 * registered name.
 */
#include "game/hazards/SaveMeObjective.h"

#include "game/route/MovingArena.h"
#include "platform/anim/Animator.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void SaveMeObjective::Start()
{
    if (arena)
        arena->WasFinished.AddListener(*this, [this] { SetWined(); });
}

void SaveMeObjective::SetWined()
{
    if (anim)
        anim->SetTrigger("win");
    // Both references are needed: without a picture the sign keeps its current material.
    if (RendererSprite && sprite)
        RendererSprite->SetSharedMaterial(0, sprite);
}

void SaveMeObjective::Register(engine::Registry& registry)
{
    registry.Component<SaveMeObjective>("SaveMeObjective")
        .Field("RendererSprite", &SaveMeObjective::RendererSprite)
        .Field("anim", &SaveMeObjective::anim)
        .Field("arena", &SaveMeObjective::arena)
        .Field("sprite", &SaveMeObjective::sprite)
        .Method("SetWined", &SaveMeObjective::SetWined);
}

}

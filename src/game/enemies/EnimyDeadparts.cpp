/*
 * Swaps an intact piece for its particle effect, with a sound and a camera shake. SetTest finds
 * the renderer and particles and keeps the effect inactive; Dead then hands the mesh to the
 * particles and hides it.
 */
#include "game/enemies/EnimyDeadparts.h"

#include "game/route/CameraShake.h"
#include "platform/audio/Audio.h"
#include "platform/reflect/Registry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void EnimyDeadparts::SetTest()
{
    if (!Renderer)
        Renderer = GetComponent<engine::MeshRenderer>();
    if (!Particles)
        Particles = GetComponentInChildren<engine::ParticleSystem>(true);
    if (Particles)
        Particles->Object().SetActive(false);
}

void EnimyDeadparts::Dead()
{
    if (!isAlive_)
        return;
    isAlive_ = false;
    engine::Audio::PlayEffect("Pop");
    // The shake is optional: without a CameraShake instance the piece still pops.
    if (CameraShake* shake = CameraShake::Instance())
        shake->Shake();
    if (Particles) {
        // The shape is set before activation, so the effect starts with this piece's mesh as its
        // source.
        if (Renderer)
            Particles->SetShapeMesh(*Renderer);
        Particles->Object().SetActive(true);
    }
    if (Renderer)
        Renderer->SetEnabled(false);
}

void EnimyDeadparts::Register(engine::Registry& registry)
{
    registry.Component<EnimyDeadparts>("EnimyDeadparts")
        .Field("Renderer", &EnimyDeadparts::Renderer)
        .Field("Particles", &EnimyDeadparts::Particles)
        .Method("SetTest", &EnimyDeadparts::SetTest)
        .Method("Dead", &EnimyDeadparts::Dead);
}

}

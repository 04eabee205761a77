/*
 * Joins the engine layer's parts to an engine in two steps: first their types go into the
 * registry, then their services are added as systems. Content that names a type needs the first
 * step done before it is loaded. The second step looks at what the engine and the process already
 * have, so the asset database has to be added before it, and a graphics context made current if
 * there is to be a renderer.
 */
#include "platform/app/RegisterPlatform.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/RegisterAnim.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AsyncLoader.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/core/Engine.h"
#include "platform/device/DevicePrefs.h"
#include "platform/physics/RegisterPhysics.h"
#include "platform/ragdoll/RegisterRagdoll.h"
#include "platform/reflect/Registry.h"
#include "platform/render/RegisterRender.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/AdvertScreen.h"
#include "platform/sdk/LocalSdk.h"
#include "platform/spline/RegisterSpline.h"
#include "platform/tween/RegisterTween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RegisterUi.h"
#include "platform/ui/UiSystem.h"

namespace engine {

// Each facility adds one line to each of these.
void RegisterPlatform(Registry& registry)
{
    RegisterSpline(registry);
    RegisterUi(registry);
    RegisterTween(registry);
    RegisterAnim(registry);
    RegisterRender(registry);
    RegisterSdk(registry);
    RegisterPhysics(registry);
    RegisterRagdoll(registry);
    RegisterAudio(registry);
}

void InstallPlatform(Engine& engine)
{
    // Without an asset database there is no AsyncLoader, and Runner::Boot uses the loader without
    // a null check in a windowed run.
    if (AssetDatabase* assets = engine.GetSystem<AssetDatabase>())
        engine.AddSystem(std::make_unique<AsyncLoader>(engine, assets->Root()));
    engine.AddSystem(std::make_unique<UiSystem>(engine));
    engine.AddSystem(std::make_unique<TweenSystem>(engine));
    engine.AddSystem(std::make_unique<AnimationSystem>());
    InstallSdk(engine);
    DevicePrefs::SaveWithTheApplication(engine);
    InstallPhysics(engine);
    engine.AddSystem(std::make_unique<Audio>());
    // A run with no current graphics context, such as a plain headless one, goes on without a
    // Renderer.
    if (Renderer::ContextIsCurrent())
        engine.AddSystem(std::make_unique<Renderer>(engine));
}

}

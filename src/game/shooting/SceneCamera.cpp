/*
 * Chooses a camera by falling back from the game's registry to the engine, afresh on each call.
 */
#include "game/shooting/SceneCamera.h"

#include "game/route/CameraInstace.h"
#include "platform/render/Camera.h"

namespace game {

engine::Camera* SceneCamera()
{
    if (CameraInstace* registry = CameraInstace::Instance(); registry && registry->main)
        return registry->main.Get();
    return engine::Camera::Main();
}

}

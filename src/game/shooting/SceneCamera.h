#pragma once

namespace engine {
class Camera;
}

namespace game {

// The scene's main camera: the camera registry's, else the engine's main camera; null when none.
engine::Camera* SceneCamera();

}

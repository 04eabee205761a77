/*
 * Publishes this component as the shared instance when it wakes, so other code reaches the wired
 * camera through Instance() and main.
 */
#include "game/route/CameraInstace.h"

#include "game/Instance.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Camera.h"

namespace game {

CameraInstace* CameraInstace::Instance() { return InstanceOf<CameraInstace>(); }

void CameraInstace::Awake() { SetInstance(this); }

void CameraInstace::Register(engine::Registry& registry)
{
    registry.Component<CameraInstace>("CameraInstace").Field("main", &CameraInstace::main);
}

}

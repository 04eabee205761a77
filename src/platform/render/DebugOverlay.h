#pragma once
// Private to render/: the Dear ImGui debug overlay (frame time, draw calls, objects, time scale).
#include <glm/vec2.hpp>

namespace engine {

struct FrameStats;
class Engine;

class DebugOverlay {
public:
    bool Init();
    void Destroy();
    void Draw(Engine& engine, const FrameStats& stats, glm::vec2 pixels);

private:
    bool ready_ = false;
    void* context_ = nullptr;
    float smoothedMilliseconds_ = 0.0f;
};

}

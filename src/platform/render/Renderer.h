#pragma once
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/core/Engine.h"

namespace engine {

class Camera;
class MeshRenderer;
class SpriteBatch;

// What the last frame cost: shown by the debug overlay, read by tests and the benchmark.
struct FrameStats {
    int DrawCalls = 0;
    int Objects = 0;
    int Triangles = 0;
    int Particles = 0;
    float CpuMilliseconds = 0.0f;
};

// Draws the scene with OpenGL ES 3.0: sky, lit and unlit meshes with swelling and damage tint,
// shadows, particles, world text, then the interface tree on top and the debug
// overlay. Only exists where a GL context is current; headless runs have none.
class Renderer : public EngineSystem {
public:
    explicit Renderer(Engine& engine);
    ~Renderer() override;

    // Set by whoever makes a GL context current (the window, the off-screen context).
    static bool ContextIsCurrent();
    static void SetContextCurrent(bool current);

    // Draws into this framebuffer of this many pixels; by default framebuffer 0 sized like the
    // input's screen.
    void SetTarget(unsigned framebuffer, int width, int height);
    // Where the game's picture (sized like the input's screen) starts inside the framebuffer; the
    // rest stays dark (bars round a portrait picture in a window of another shape).
    void SetViewportOrigin(glm::ivec2 origin) { origin_ = origin; }
    glm::ivec2 ViewportOrigin() const { return origin_; }
    void Draw() override;
    // False skips drawing in Draw (headless stepping before a screenshot).
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Draws one frame now.
    void RenderFrame();

    const FrameStats& Stats() const { return stats_; }
    void ToggleOverlay() { overlayVisible_ = !overlayVisible_; }
    void SetOverlayVisible(bool visible) { overlayVisible_ = visible; }
    bool OverlayVisible() const { return overlayVisible_; }
    // GL errors the debug build found at the end of frames (0 means clean).
    int ErrorFrames() const { return errorFrames_; }

    void CountDrawCall(int triangles);

    struct Impl;

private:
    friend SpriteBatch& SpritesOf(Renderer& renderer);
    friend unsigned SpriteTextureOf(Renderer& renderer);
    friend unsigned FontTextureOf(Renderer& renderer);
    friend glm::ivec2 TargetSizeOf(Renderer& renderer);
    class FrameBuilder;
    void DrawCamera(Camera& camera, const std::vector<MeshRenderer*>& renderers, glm::ivec2 size, bool hidden);
    void DrawBackground(const Camera& camera);
    void DrawEffects(const Camera& camera, const glm::mat4& viewProjection);

    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    FrameStats stats_;
    glm::ivec2 size_{0};
    glm::ivec2 origin_{0};
    bool enabled_ = true;
    bool overlayVisible_ = false;
    int errorFrames_ = 0;
};

}

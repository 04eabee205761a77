#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An OpenGL ES 3.0 context with no window and no display (EGL surfaceless, device or pbuffer;
// Mesa's software renderer works everywhere), drawing into its own multisampled framebuffer.
class OffscreenContext {
public:
    static std::unique_ptr<OffscreenContext> Create(int width, int height, std::string& error);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The framebuffer the renderer draws into.
    unsigned Framebuffer() const { return drawFramebuffer_; }
    // RGBA8 pixels of the last frame, row 0 at the bottom.
    std::vector<std::uint8_t> ReadPixels();
    bool WritePng(const std::filesystem::path& file, std::string& error);
    const std::string& Description() const { return description_; }

private:
    OffscreenContext() = default;
    bool Open(std::string& error);

    struct Egl;
    std::unique_ptr<Egl> egl_;
    int width_ = 0;
    int height_ = 0;
    unsigned drawFramebuffer_ = 0;
    unsigned resolveFramebuffer_ = 0;
    unsigned renderbuffers_[3] = {0, 0, 0};
    std::string description_;
};

}

/*
 * Sets up an OpenGL ES 3.0 context through EGL without a window and turns what is drawn in it into
 * pixels or a PNG file. Create checks the size and lets Open choose a display, make the context
 * current and build two framebuffers. Drawing goes to the multisampled one; ReadPixels resolves it
 * into the single-sampled one and reads from there, and WritePng builds on that. If Open fails,
 * the half-built object is destroyed, so the destructor has to cope with each stage of setup. The
 * EGL display is shared by all contexts and outlives them.
 */
#include "platform/render/OffscreenContext.h"

#include <cstring>

#include <epoxy/egl.h>
#include <stb_image_write.h>

#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"

namespace engine {

// The EGL handles of one context. The "no" defaults mark what has not been created, which the
// destructor relies on.
struct OffscreenContext::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;
};

namespace {

// Looks for a whole name in a space-separated list. A bare strstr would find "EGL_KHR_image"
// inside "EGL_KHR_image_base", so both ends of each hit are checked and the search goes on after a
// partial one. A null list counts as empty.
bool HasExtension(const char* list, const char* name)
{
    if (!list)
        return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name))
        if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
            return true;
    return false;
}

// Tries the display kinds that need no window system, then the default display with a pbuffer.
EGLDisplay OpenDisplay(std::string& kind)
{
    // Asking without a display returns the client extensions, which are available before any
    // display is opened. The result may be null, which HasExtension accepts.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // A display counts only once it initialises; otherwise the result is EGL_NO_DISPLAY and the
    // caller moves on to the next kind.
    const auto tryDisplay = [](EGLDisplay display) {
        EGLint major = 0, minor = 0;
        if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor))
            return display;
        return EGL_NO_DISPLAY;
    };
    if (getPlatformDisplay && HasExtension(client, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display = tryDisplay(getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr));
        if (display != EGL_NO_DISPLAY) {
            kind = "surfaceless";
            return display;
        }
    }
    auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    if (getPlatformDisplay && queryDevices && HasExtension(client, "EGL_EXT_platform_device")) {
        // Up to eight devices are asked for, and the first that initialises is used.
        EGLDeviceEXT devices[8];
        EGLint count = 0;
        if (queryDevices(8, devices, &count))
            for (EGLint i = 0; i < count; ++i) {
                EGLDisplay display = tryDisplay(getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr));
                if (display != EGL_NO_DISPLAY) {
                    kind = "device";
                    return display;
                }
            }
    }
    // Last resort: the result may be EGL_NO_DISPLAY, which Open turns into an error.
    kind = "pbuffer";
    return tryDisplay(eglGetDisplay(EGL_DEFAULT_DISPLAY));
}

}

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height, std::string& error)
{
    // Bounding the size first also bounds the memory: the largest picture takes 8192 * 8192 * 4
    // bytes, or 256 MiB, when read back.
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        error = "the picture size must be between 1 and 8192 pixels on each side";
        return nullptr;
    }
    std::unique_ptr<OffscreenContext> context(new OffscreenContext());
    context->width_ = width;
    context->height_ = height;
    // Returning here destroys the object, which releases whatever Open had already created.
    if (!context->Open(error))
        return nullptr;
    return context;
}

bool OffscreenContext::Open(std::string& error)
{
    egl_ = std::make_unique<Egl>();
    gl::PrepareLoader();
    // One display for the whole process: it is cheap to keep and costly (and leaky in drivers)
    // to tear down and bring up again for every picture.
    static std::string kind;
    // Initialised once, after kind, because OpenDisplay writes into it. A failure is remembered
    // too, so later calls report it without trying again.
    static const EGLDisplay display = OpenDisplay(kind);
    egl_->display = display;
    if (egl_->display == EGL_NO_DISPLAY) {
        error = "no EGL display for off-screen drawing (install libegl-mesa0 and libgl1-mesa-dri)";
        return false;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // eglChooseConfig can succeed and still match nothing, so the count is checked as well.
    if (!eglChooseConfig(egl_->display, configAttributes, &config, 1, &configs) || configs == 0) {
        error = "no EGL configuration with OpenGL ES 3.0 for off-screen drawing";
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    egl_->context = eglCreateContext(egl_->display, config, EGL_NO_CONTEXT, contextAttributes);
    if (egl_->context == EGL_NO_CONTEXT) {
        error = "cannot create an OpenGL ES 3.0 context for off-screen drawing";
        return false;
    }
    // Without this extension a context needs a surface to become current. A 16 by 16 pbuffer is
    // enough, since drawing goes to the framebuffer object. With it, surface stays EGL_NO_SURFACE.
    if (!HasExtension(eglQueryString(egl_->display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        egl_->surface = eglCreatePbufferSurface(egl_->display, config, pbufferAttributes);
    }
    if (!eglMakeCurrent(egl_->display, egl_->surface, egl_->surface, egl_->context)) {
        error = "cannot make the off-screen OpenGL ES context current";
        return false;
    }
    // glGetString needs a current context, so this cannot move above eglMakeCurrent.
    description_ = std::string(kind) + " EGL, " + reinterpret_cast<const char*>(glGetString(GL_RENDERER));

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Takes four samples or the driver's limit if lower: a limit of 8 gives 4, a limit of 2 gives
    // 2.
    const GLsizei samples = std::min(4, maxSamples);
    glGenRenderbuffers(3, renderbuffers_);
    // Colour and depth-stencil share one sample count, as a framebuffer with differing counts is
    // incomplete. The third buffer is single-sampled because glReadPixels cannot read a
    // multisampled framebuffer.
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[2]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    GLuint framebuffers[2];
    glGenFramebuffers(2, framebuffers);
    drawFramebuffer_ = framebuffers[0];
    resolveFramebuffer_ = framebuffers[1];
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[2]);
    // Bound last, so it is the one checked below and the one left bound for drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the off-screen framebuffer is incomplete";
        return false;
    }
    // Reported only once everything above has succeeded.
    Renderer::SetContextCurrent(true);
    return true;
}

OffscreenContext::~OffscreenContext()
{
    // Without a context there are no GL objects or surface to release, as Open creates those
    // later.
    if (!egl_ || egl_->context == EGL_NO_CONTEXT)
        return;
    // Non-zero once Open has generated the framebuffers, and by then the renderbuffers exist too.
    // GL deletes act on the current context, so they come before it is unbound.
    if (drawFramebuffer_) {
        const GLuint framebuffers[2] = {drawFramebuffer_, resolveFramebuffer_};
        glDeleteFramebuffers(2, framebuffers);
        glDeleteRenderbuffers(3, renderbuffers_);
    }
    Renderer::SetContextCurrent(false);
    // Unbound first, because EGL puts off destroying a context that is still current. The shared
    // display is not terminated, since later contexts use it.
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (egl_->surface != EGL_NO_SURFACE)
        eglDestroySurface(egl_->display, egl_->surface);
    eglDestroyContext(egl_->display, egl_->context);
}

std::vector<std::uint8_t> OffscreenContext::ReadPixels()
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    // This blit averages the samples into one per pixel. A multisample resolve in OpenGL ES needs
    // matching formats and identical rectangles, so it cannot scale or flip the picture.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // glReadPixels reads from the read framebuffer, which was still the multisampled one.
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 4);
    // Rows are packed without padding, so each takes width * 4 bytes, the stride WritePng passes
    // on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Restored so that drawing can continue after a read.
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    return pixels;
}

bool OffscreenContext::WritePng(const std::filesystem::path& file, std::string& error)
{
    std::vector<std::uint8_t> pixels = ReadPixels();
    // A picture is opaque: the alpha left by blending says nothing to a viewer.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    // Written beside the target and then renamed, so a failed write does not leave a partial
    // picture under the final name.
    const std::filesystem::path temporary = file.string() + ".part";
    // OpenGL returns the bottom row first while PNG stores the top row first. The flag is global
    // to stb_image_write and stays set.
    stbi_flip_vertically_on_write(1);
    const int written = stbi_write_png(temporary.c_str(), width_, height_, 4, pixels.data(), width_ * 4);
    std::error_code moved;
    if (written)
        std::filesystem::rename(temporary, file, moved);
    // The rename runs only after a successful write, so either failure ends here and the temporary
    // file is removed.
    if (!written || moved) {
        // A separate code keeps a failed removal from throwing or hiding the real error.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        error = "cannot write the picture '" + file.string() + "'";
        return false;
    }
    return true;
}

}

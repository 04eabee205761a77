#include <algorithm>
#include <cmath>
#include <iostream>
#include <functional>
#include <future>
#include <map>
#include <memory>

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include "platform/app/WebAutoplay.h"
#include "platform/app/WebPage.h"
#endif
#include "platform/core/Application.h"
#include "platform/audio/Audio.h"
#include "platform/app/Runner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessClock.h"
#include "platform/render/Font.h"
#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
// A frame longer than this (a breakpoint, a dragged window) counts as this long.
constexpr std::int64_t kLongestFrameTicks = 100'000;
constexpr float kWidestPortrait = 9.0f / 16.0f;
constexpr float kTallestPortrait = 9.0f / 21.0f;
#ifdef __EMSCRIPTEN__
// In a browser the page's animation frames pace the loop: waiting inside a frame would only block it.
constexpr bool kPagePacesFrames = true;
// A page may have no threads: start-up work stays on the main thread there.
constexpr bool kHasWorkerThreads = false;
#else
constexpr bool kPagePacesFrames = false;
constexpr bool kHasWorkerThreads = true;
#endif
constexpr int kSamples = 4;
#ifdef __EMSCRIPTEN__
// The browser's canvas takes its antialiasing when created: there is one window, opened as it stays.
constexpr bool kProbeDriverFirst = false;
#else
constexpr bool kProbeDriverFirst = true;
#endif

// What a frame of the window runs with the real time it took: the engine, or the bot's simulated
// frames in the page; false ends the run.
using WindowStep = std::function<bool(std::int64_t ticks)>;

// The SDL window with its OpenGL ES 3.0 context; maps window events onto the engine's input.
class Window {
public:
    ~Window()
    {
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    bool Open(std::string& error)
    {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (!OpenPlain(error))
            return false;
        // A software rasteriser pays for every sample of every pixel (and compiles a resolve at start-up):
        // only a driver on a graphics card gets its window again with multisampling.
        if (kProbeDriverFirst && !DrawsInSoftware() && !Reopen(kSamples)) {
            error = std::string("cannot create an OpenGL ES 3.0 context again (") + SDL_GetError() + ")";
            return false;
        }
        SDL_ShowWindow(window_);
        Log::Info(std::string("window: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
                  reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        return true;
    }

    glm::ivec2 DrawableSize() const
    {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        return {std::max(width, 1), std::max(height, 1)};
    }

    // The game's portrait picture inside the window: a window wider than 9:16 gets bars at the
    // sides, one taller than 9:21 bars above and below; the interface never sees another shape.
    glm::ivec4 PortraitViewport() const
    {
        const glm::ivec2 drawable = DrawableSize();
        const float aspect = static_cast<float>(drawable.x) / static_cast<float>(drawable.y);
        glm::ivec2 size = drawable;
        if (aspect > kWidestPortrait)
            size.x = std::max(1, static_cast<int>(std::lround(drawable.y * kWidestPortrait)));
        else if (aspect < kTallestPortrait)
            size.y = std::max(1, static_cast<int>(std::lround(drawable.x / kTallestPortrait)));
        return {(drawable - size) / 2, size};
    }

    void ApplyViewport(Engine& engine)
    {
        const glm::ivec4 viewport = PortraitViewport();
        origin_ = {viewport.x, viewport.y};
        engine.GetInput().SetScreenSize({viewport.z, viewport.w});
        if (Renderer* renderer = engine.GetSystem<Renderer>())
            renderer->SetViewportOrigin(origin_);
    }

    void Run(Engine& engine, const WindowStep& step)
    {
        Begin(engine);
        while (Frame(engine, step)) {
        }
        Application::Current().Quitting.Raise();
    }

    void Begin(Engine& engine)
    {
        ApplyViewport(engine);
        frequency_ = SDL_GetPerformanceFrequency();
        last_ = SDL_GetPerformanceCounter();
    }

    // One frame: events, then the step unless paused; false once the window is closed or the step ends the run.
    bool Frame(Engine& engine, const WindowStep& step)
    {
        if (!Pump(engine))
            return false;
        Application& application = Application::Current();
        ApplySettings(application);
        if (paused_) {
            if (!kPagePacesFrames)
                SDL_WaitEventTimeout(nullptr, 100);
            last_ = SDL_GetPerformanceCounter();
            return true;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const std::int64_t ticks = static_cast<std::int64_t>((now - last_) * Time::kTicksPerSecond / frequency_);
        last_ = now;
        if (!step(std::clamp<std::int64_t>(ticks, 0, kLongestFrameTicks)))
            return false;
        SDL_GL_SwapWindow(window_);
        AfterPresent(engine);
        if (!kPagePacesFrames)
            LimitFrameRate(application, now, frequency_);
        return true;
    }

private:
    // EGL opens an ES context on X11 in about half the time GLX takes; GLX stays for the systems without
    // EGL. SDL chooses between them when its video starts (a later choice still loads GLX and probes
    // its extensions with a context of its own first), so each try starts the video afresh.
    bool OpenPlain(std::string& error)
    {
        const int samples = kProbeDriverFirst ? 0 : kSamples;
        for (const char* egl : {"1", "0"}) {
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl);
            if (!StartVideo(error))
                return false;
            if (Create(samples) || (samples > 0 && Create(0)))
                return true;
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
        error = std::string("cannot create an OpenGL ES 3.0 context (") + SDL_GetError() + ")";
        return false;
    }

    // The video subsystem with the context's attributes (starting it resets them).
    static bool StartVideo(std::string& error)
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot open a window (") + SDL_GetError() + "); use --headless or --screenshot without a display";
            return false;
        }
        if (!ShowsOnScreen(SDL_GetCurrentVideoDriver())) {
            error = "cannot open a window: no display (SDL found only its off-screen driver); use --headless or --screenshot without a display";
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        return true;
    }

    // Multisampling where the driver offers it, the plain window again otherwise.
    bool Reopen(int samples)
    {
        Close();
        return Create(samples) || Create(0);
    }

    bool Create(int samples)
    {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (kProbeDriverFirst ? SDL_WINDOW_HIDDEN : 0);
        window_ = SDL_CreateWindow("Popshot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth, kDefaultHeight, flags);
        if (window_ && (context_ = SDL_GL_CreateContext(window_))) {
            SDL_GL_MakeCurrent(window_, context_);
            gl::PrepareLoader();
            Renderer::SetContextCurrent(true);
            return true;
        }
        Close();
        return false;
    }

    void Close()
    {
        if (context_) {
            Renderer::SetContextCurrent(false);
            SDL_GL_DeleteContext(context_);
            context_ = nullptr;
        }
        if (window_)
            SDL_DestroyWindow(window_);
        window_ = nullptr;
    }

    static bool DrawsInSoftware()
    {
        const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string renderer = name ? name : "";
        for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer", "GDI Generic"})
            if (renderer.find(software) != std::string::npos)
                return true;
        return false;
    }

    // The sound device opens once the first playable frame is on screen (or a few seconds in,
    // for a scene that never waits for a tap), so finding it never delays that frame.
    void AfterPresent(Engine& engine)
    {
        const bool playable = ProcessClock::FramePresented();
        if (soundOpening_ || !(playable || ++framesPresented_ >= kLatestSoundFrame))
            return;
        soundOpening_ = true;
        if (Audio* audio = engine.GetSystem<Audio>()) {
            if (kHasWorkerThreads)
                audio->OpenDeviceInBackground();
            else
                audio->OpenDevice();
        }
    }

    // SDL falls back to drivers that draw nowhere when there is no display; a window there would run
    // unseen for ever. They count only when asked for by name (SDL_VIDEODRIVER).
    static bool ShowsOnScreen(const char* driver)
    {
        const std::string name = driver ? driver : "";
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if (asked && name == asked)
            return true;
        return !name.empty() && name != "offscreen" && name != "dummy";
    }

    bool Pump(Engine& engine)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                OnWindowEvent(engine, event.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    const glm::vec2 at = FromWindow(event.button.x, event.button.y);
                    if (event.type == SDL_MOUSEBUTTONDOWN)
                        engine.GetInput().PressFinger(kMouseFinger, at);
                    else
                        engine.GetInput().ReleaseFinger(kMouseFinger);
                    mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    const glm::vec2 at = FromWindow(event.motion.x, event.motion.y);
                    engine.GetInput().MoveMouse(at);
                    if (mouseHeld_)
                        engine.GetInput().MoveFinger(kMouseFinger, at);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                OnFinger(engine, event.tfinger);
                break;
            case SDL_KEYDOWN:
                OnKey(engine, event.key.keysym.sym);
                break;
            case SDL_TEXTINPUT:
                if (UiSystem* ui = UiSystem::Current())
                    ui->TypeText(event.text.text);
                break;
            default:
                break;
            }
        }
        return true;
    }

    void OnWindowEvent(Engine& engine, const SDL_WindowEvent& event)
    {
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            ApplyViewport(engine);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(false);
            break;
        default:
            break;
        }
    }

    void OnFinger(Engine& engine, const SDL_TouchFingerEvent& event)
    {
        const glm::vec2 size = glm::vec2(DrawableSize());
        const glm::vec2 at = glm::vec2(event.x * size.x, (1.0f - event.y) * size.y) - glm::vec2(origin_);
        Input& input = engine.GetInput();
        if (event.type == SDL_FINGERDOWN) {
            // Finger ids stay small and are reused, as on a phone; 0 belongs to the mouse.
            int id = 1;
            while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; }))
                ++id;
            fingers_[event.fingerId] = id;
            input.PressFinger(id, at);
            return;
        }
        auto found = fingers_.find(event.fingerId);
        if (found == fingers_.end())
            return;
        if (event.type == SDL_FINGERMOTION) {
            input.MoveFinger(found->second, at);
            return;
        }
        input.ReleaseFinger(found->second);
        fingers_.erase(found);
    }

    void OnKey(Engine& engine, SDL_Keycode key)
    {
        if (key == SDLK_F1) {
            if (Renderer* renderer = engine.GetSystem<Renderer>())
                renderer->ToggleOverlay();
            return;
        }
        if (key == SDLK_F2) {
            engine.GetInput().PressKey(Key::QaMenu);
            return;
        }
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
            engine.GetInput().PressBack();
            return;
        }
        UiSystem* ui = UiSystem::Current();
        if (!ui)
            return;
        if (key == SDLK_BACKSPACE)
            ui->DeleteBackward();
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
            ui->SubmitFocused();
    }

    // Window points to screen pixels with the origin bottom-left (high-DPI screens have more pixels).
    glm::vec2 FromWindow(int x, int y) const
    {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const glm::vec2 drawable = glm::vec2(DrawableSize());
        const glm::vec2 scale = drawable / glm::vec2(std::max(width, 1), std::max(height, 1));
        return glm::vec2((static_cast<float>(x) + 0.5f) * scale.x, drawable.y - (static_cast<float>(y) + 0.5f) * scale.y) -
               glm::vec2(origin_);
    }

    void SetPaused(bool paused)
    {
        if (paused == paused_)
            return;
        paused_ = paused;
        Application::Current().Paused.Raise(paused);
    }

    void ApplySettings(const Application& application)
    {
        // Below the display's rate the loop waits out the rest of each frame itself.
        SetSwapInterval(1);
        if (application.ScreenSleepAllowed != screenSleepAllowed_) {
            screenSleepAllowed_ = application.ScreenSleepAllowed;
            if (screenSleepAllowed_)
                SDL_EnableScreenSaver();
            else
                SDL_DisableScreenSaver();
        }
    }

    void SetSwapInterval(int interval)
    {
        if (interval == swapInterval_)
            return;
        swapInterval_ = interval;
        // Adaptive vsync first, where the driver has it; plain vsync otherwise.
        if (interval == 0 || SDL_GL_SetSwapInterval(-1) != 0)
            SDL_GL_SetSwapInterval(interval);
    }

    static void LimitFrameRate(const Application& application, Uint64 started, Uint64 frequency)
    {
        if (application.TargetFrameRate <= 0)
            return;
        const Uint64 budget = frequency / static_cast<Uint64>(application.TargetFrameRate);
        const Uint64 spent = SDL_GetPerformanceCounter() - started;
        if (spent + frequency / 1000 < budget)
            SDL_Delay(static_cast<Uint32>((budget - spent) * 1000 / frequency));
    }

    static constexpr int kMouseFinger = 0;
    static constexpr int kLatestSoundFrame = 180;
    bool soundOpening_ = false;
    int framesPresented_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool paused_ = false;
    bool mouseHeld_ = false;
    glm::ivec2 origin_{0};
    bool screenSleepAllowed_ = false;
    int swapInterval_ = -2;
    std::map<SDL_FingerID, int> fingers_;
    Uint64 frequency_ = 1;
    Uint64 last_ = 0;
};

// The engine on the real time each frame took: the window's usual step.
WindowStep RealTimeStep(Engine& engine)
{
    return [&engine](std::int64_t ticks) {
        engine.Step(ticks);
        return true;
    };
}

#ifdef __EMSCRIPTEN__
// The page keeps the window and the run after main() returns.
int RunInPage(std::unique_ptr<Window> window, std::unique_ptr<Runner> runner, bool autoplay)
{
    struct Page {
        std::unique_ptr<Window> window;
        std::unique_ptr<Runner> runner;
        WindowStep step;
    };
    auto page = std::make_shared<Page>(Page{std::move(window), std::move(runner), {}});
    Runner& run = *page->runner;
    if (autoplay)
        page->step = [bot = std::make_shared<WebAutoplay>(run)](std::int64_t) { return bot->Frame(); };
    else
        page->step = RealTimeStep(run.GetEngine());
    page->window->Begin(run.GetEngine());
    WebPage::OnUnload([] { Application::Current().Quitting.Raise(); });
    WebPage::RunFrames([page] {
        if (page->window->Frame(page->runner->GetEngine(), page->step))
            return true;
        if (page->runner->AutoplayFinished())
            page->runner->FinishRun();
        else
            Application::Current().Quitting.Raise();
        return false;
    });
    return 0;
}
#endif

}

int RunWindowed(const Options& options, const RegisterTypes& registerGame)
{
    // The font's distance field is baked while the driver loads; the renderer waits for it if it is late.
    std::future<void> fontBaked;
    if (kHasWorkerThreads)
        fontBaked = std::async(std::launch::async, [] { Font::Default(); });
    std::string error;
    auto window = std::make_unique<Window>();
    if (!window->Open(error)) {
        std::cerr << "popshot: " << error << std::endl;
        return 1;
    }
    Options sized = options;
    const glm::ivec2 size = window->DrawableSize();
    sized.Width = size.x;
    sized.Height = size.y;
    // The runner (and the renderer in its engine) goes before the window's context.
    auto runner = std::make_unique<Runner>(sized);
    if (!runner->Boot(registerGame, error)) {
        std::cerr << "popshot: " << error << std::endl;
        return runner->UsageError() ? 2 : 1;
    }
#ifdef __EMSCRIPTEN__
    return RunInPage(std::move(window), std::move(runner), options.Autoplay);
#else
    window->Run(runner->GetEngine(), RealTimeStep(runner->GetEngine()));
    return runner->SaveProgress() ? 0 : 1;
#endif
}

}

/*
 * Draws a small Dear ImGui window of frame statistics over the picture. Init creates the ImGui
 * context and its OpenGL backend, Draw fills in the screen size, time and pointer itself and
 * renders one complete ImGui frame, and Destroy undoes Init. Init, Draw and Destroy all need the
 * OpenGL context to be current. If the backend fails to start, Draw does nothing.
 */
#include "platform/render/DebugOverlay.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"

namespace engine {

bool DebugOverlay::Init()
{
    ImGuiContext* context = ImGui::CreateContext();
    // Kept before the backend starts, so Destroy can free the context even when that start fails.
    context_ = context;
    // Stops ImGui from saving window positions to an ini file in the working directory.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ready_ = ImGui_ImplOpenGL3_Init("#version 300 es");
    return ready_;
}

void DebugOverlay::Destroy()
{
    // Makes a second call, or one without Init, do nothing.
    if (!context_)
        return;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    // The backend keeps its state in the ImGui context, so it has to shut down before that context
    // is destroyed.
    if (ready_)
        ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
    context_ = nullptr;
    ready_ = false;
}

void DebugOverlay::Draw(Engine& engine, const FrameStats& stats, glm::vec2 pixels)
{
    if (!ready_)
        return;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {pixels.x, pixels.y};
    // ImGui requires a time step above zero, and the measured one can be zero.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1.0f / 240.0f);
    const Input& input = engine.GetInput();
    // The input counts y from the bottom and ImGui from the top: on a screen 1080 high, y 100
    // becomes 980.
    io.MousePos = {input.Pointer().x, pixels.y - input.Pointer().y};
    io.MouseDown[0] = input.ButtonHeld();
    const float frameMilliseconds = Time::UnscaledDeltaTime() * 1000.0f;
    // A running average that keeps the figures readable; zero means no sample yet, so the first
    // frame is taken whole. After 16 ms, a 26 ms frame moves it to 17 ms.
    smoothedMilliseconds_ = smoothedMilliseconds_ == 0.0f ? frameMilliseconds : smoothedMilliseconds_ * 0.9f + frameMilliseconds * 0.1f;

    // The backend goes first, as it creates its GL objects when they are missing.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // Below the HUD's top band (level, coins, progress), which it would otherwise hide.
    ImGui::SetNextWindowPos({8, pixels.y * 0.17f}, ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.7f);
    ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove);
    ImGui::Text("frame %.2f ms (%.0f fps)", smoothedMilliseconds_, smoothedMilliseconds_ > 0.0f ? 1000.0f / smoothedMilliseconds_ : 0.0f);
    ImGui::Text("draw cpu %.2f ms", stats.CpuMilliseconds);
    ImGui::Text("draw calls %d", stats.DrawCalls);
    ImGui::Text("renderers %d, triangles %d", stats.Objects, stats.Triangles);
    ImGui::Text("particles %d", stats.Particles);
    ImGui::Text("objects %zu", engine.ObjectCount());
    ImGui::Text("time scale %.2f", Time::TimeScale());
    ImGui::Text("scene %s", engine.ActiveSceneName().c_str());
    // Needed whatever Begin returned. Render then closes the frame, and only after it is the draw
    // data valid.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
#ifndef POPSHOT_IMGUI_GLES3_BACKEND
    // The prebuilt backend is made for desktop GL and leaves GL_INVALID_ENUM behind under ES 3.
    while (glGetError() != GL_NO_ERROR) {
    }
#endif
}

}
